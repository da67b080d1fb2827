#include "platform/desktop/window.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/shipped_files.h"
#include "engine/draw/screen.h"
#include "platform/program/program.h"
#include "platform/system/build_info.h"
#include "platform/system/environment.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

/// The rest of the desktop's height is left to the title bar.
constexpr float SHARE_OF_DESKTOP = 0.9F;
constexpr Vec2i SMALLEST_SIZE{180, 320};

/// The desktop's box lays each line out whole, in a font of about eight pixels a character; this
/// many fit on the narrowest screen that the game fits.
constexpr std::size_t BOX_LINE_LENGTH = 56;
/// How soon the box ends after a signal.
constexpr std::chrono::milliseconds SIGNAL_WAIT{50};

/// The characters of UTF-8 text, which are its bytes but those that continue a character.
std::size_t CharacterCount(std::string_view text) {
    return std::size_t(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

/// Where a word too long for a line is cut: after its last slash that leaves a good part of a line
/// filled, or else at the line's end, between characters.
std::size_t CutPoint(std::string_view word) {
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < BOX_LINE_LENGTH; ++characters) {
        do {
            ++end;
        } while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80);
    }
    const std::size_t slash = word.substr(0, end).find_last_of('/');
    return slash != std::string_view::npos && slash + 1 > end / 2 ? slash + 1 : end;
}

/// The window systems that the session offers. Left to itself, SDL would fall back on a screen
/// that nobody can see, and the game would seem to hang.
std::string VideoDrivers() {
    const bool hasX11 = !Environment::Variable("DISPLAY").empty();
    const bool hasWayland = !Environment::Variable("WAYLAND_DISPLAY").empty();
    if (hasX11) return hasWayland ? "x11,wayland" : "x11";
    if (hasWayland) return "wayland";
    throw HostError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void SetHints() {
    if (Environment::Variable("SDL_VIDEODRIVER").empty()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers().c_str(), SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, BuildInfo::APPLICATION_NAME);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

Vec2i FittingSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return DESIGN_SIZE * 0.5F;
    const float density = Screen::DensityOf(Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP);
    return glm::max(Vec2i(glm::round(DESIGN_SIZE * density)), SMALLEST_SIZE);
}

SDL_Window* Open() {
    const Vec2i size = FittingSize();
    SDL_Window* window = SDL_CreateWindow(BuildInfo::APPLICATION_NAME, SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw HostError(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

}  // namespace

Window::Video::Video() {
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw HostError(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
    // The game takes no text, so no input method may swallow keys or raise a keyboard.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::filesystem::path& iconFile) : window_(Open(), SDL_DestroyWindow) {
    SDL_SetWindowMinimumSize(get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    const std::optional<std::string> bytes = ReadAsset(iconFile);
    if (!bytes) return;
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!icon) {
        ReportUnusableAsset(iconFile, "is no picture");
        return;
    }
    SDL_SetWindowIcon(get(), icon);
    SDL_FreeSurface(icon);
}

std::string StartFailureText(std::string_view reason) {
    std::string text;
    std::size_t lineLength = 0;
    std::istringstream words{std::string(reason)};
    for (std::string word; words >> word;) {
        std::string_view rest = word;
        const bool fits = lineLength + 1 + CharacterCount(rest) <= BOX_LINE_LENGTH;
        if (lineLength > 0) text += fits ? ' ' : '\n';
        lineLength = fits && lineLength > 0 ? lineLength + 1 : 0;
        while (CharacterCount(rest) > BOX_LINE_LENGTH) {
            const std::size_t cut = CutPoint(rest);
            text.append(rest.substr(0, cut)).append("\n");
            rest.remove_prefix(cut);
        }
        text += rest;
        lineLength += CharacterCount(rest);
    }
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

void ShowStartFailure(const std::string& reason) {
    const std::string title = fmt::format("{} cannot start", BuildInfo::APPLICATION_NAME);
    const std::string text = StartFailureText(reason);
    // Without a display this fails, and standard error has said it all.
    const auto show = [&] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    };
    // The box waits for its button alone, so it is shown by a process of its own group, which
    // ends when a signal asks the game to end.
    const pid_t box = fork();
    if (box < 0) return show();
    if (box == 0) {
        setpgid(0, 0);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        show();
        _exit(0);
    }
    setpgid(box, box);
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (Program::isInterrupted()) kill(-box, SIGTERM);
        std::this_thread::sleep_for(SIGNAL_WAIT);
    }
}

}  // namespace Tarvo
