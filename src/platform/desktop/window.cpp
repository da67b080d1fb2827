#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/shipped_files.h"
#include "engine/draw/screen.h"
#include "platform/system/build_info.h"
#include "platform/system/environment.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

/// The rest of the desktop's height is left to the title bar.
constexpr float SHARE_OF_DESKTOP = 0.9F;
constexpr Vec2i SMALLEST_SIZE{180, 320};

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

Video::Video() {
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw HostError(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
    // The game takes no text, so no input method may swallow keys or raise a keyboard.
    SDL_StopTextInput();
}

Video::~Video() {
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

}  // namespace Tarvo
