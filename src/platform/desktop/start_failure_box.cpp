#include "platform/desktop/start_failure_box.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <iterator>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utf8.h>

#include "platform/desktop/desktop_words.h"
#include "platform/desktop/window.h"
#include "platform/program/program.h"
#include "platform/system/build_info.h"
#include "platform/system/environment.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

constexpr int FONT_SIZE = 15;
/// The tallest the box is, so that it and a title bar fit a screen 600 pixels high.
constexpr int BOX_HEIGHT = 560;
constexpr int MARGIN = 20;
constexpr int NARROWEST = 300;
constexpr int BUTTON_HEIGHT = 32;
constexpr int BUTTON_PADDING = 24;
constexpr int NARROWEST_BUTTON = 96;
/// Below the button; its middle is 28 pixels above the box's lower edge.
constexpr int BUTTON_MARGIN = 12;
constexpr SDL_Color INK{32, 32, 32, 255};
constexpr SDL_Color PAPER{242, 242, 242, 255};
constexpr SDL_Color BUTTON{224, 224, 224, 255};
constexpr SDL_Color PRESSED{200, 200, 200, 255};
constexpr SDL_Color EDGE{128, 128, 128, 255};
/// How soon the box ends after a signal.
constexpr std::chrono::milliseconds SIGNAL_WAIT{50};

/// The end of the UTF-8 character that begins at `start`.
std::size_t NextCharacter(std::string_view text, std::size_t start) {
    do {
        ++start;
    } while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
    return start;
}

/// Where a word too wide for a line is cut; always after one character at least.
std::size_t CutPoint(std::string_view word, int width,
                     const std::function<int(std::string_view)>& measure) {
    std::size_t end = NextCharacter(word, 0);
    for (std::size_t next = NextCharacter(word, end);
         end < word.size() && measure(word.substr(0, next)) <= width;
         next = NextCharacter(word, next)) {
        end = next;
    }
    const std::size_t slash = word.substr(0, end).find_last_of('/');
    return slash != std::string_view::npos && slash + 1 > end / 2 ? slash + 1 : end;
}

/// The reason as a sentence, with a question mark for each byte that is no UTF-8, as a path may
/// hold: it begins with a capital and ends with a full stop, as the log's lines, which it also is,
/// do not.
std::string Readable(std::string_view text) {
    std::string sentence;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(sentence), '?');
    if (sentence.empty()) return sentence;
    sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (std::isalnum(static_cast<unsigned char>(sentence.back()))) sentence += '.';
    return sentence;
}

SDL_Rect ButtonRect(const StartFailureBox& box, const BoxFont& font) {
    const int width = std::max(font.Width(box.button) + 2 * BUTTON_PADDING, NARROWEST_BUTTON);
    return {(box.width - width) / 2, box.height - BUTTON_MARGIN - BUTTON_HEIGHT, width,
            BUTTON_HEIGHT};
}

}  // namespace

struct BoxFont::Face {
    explicit Face(TTF_Font* opened) : font(opened) {}
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* font;
};

BoxFont::BoxFont(const std::filesystem::path& assetFolder) {
    if (TTF_Init() != 0) return;
    for (const std::filesystem::path& file :
         {std::filesystem::path(BuildInfo::BOX_FONT), assetFolder / "fonts/japanese.ttf"}) {
        // A named pipe in a font's place would keep the box from ever showing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), FONT_SIZE)) {
            face_ = std::make_unique<Face>(font);
            return;
        }
    }
    TTF_Quit();
}

BoxFont::~BoxFont() = default;

int BoxFont::Width(std::string_view text) const {
    if (text.empty()) return 0;
    int width = 0;
    TTF_SizeUTF8(face_->font, std::string(text).c_str(), &width, nullptr);
    return width;
}

int BoxFont::lineHeight() const {
    return TTF_FontLineSkip(face_->font);
}

bool BoxFont::Draws(std::string_view text) const {
    if (!utf8::is_valid(text.begin(), text.end())) return false;
    for (auto at = text.begin(); at != text.end();) {
        if (!TTF_GlyphIsProvided32(face_->font, utf8::next(at, text.end()))) return false;
    }
    return true;
}

std::vector<std::string> BreakIntoLines(std::string_view text, int width,
                                        const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        if (measure(longer) <= width) {
            line = std::move(longer);
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        std::string_view rest = word;
        while (measure(rest) > width) {
            const std::size_t cut = CutPoint(rest, width, measure);
            lines.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
        }
        line = rest;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

StartFailureBox LayOutStartFailure(std::string_view reason, const DesktopWords& words,
                                   const BoxFont& font) {
    const auto measure = [&font](std::string_view text) { return font.Width(text); };
    StartFailureBox box{
        .title = words.Get(DesktopTexts::BOX_TITLE, BuildInfo::APPLICATION_NAME),
        .lead = BreakIntoLines(words.Get(DesktopTexts::BOX_REASON, BuildInfo::APPLICATION_NAME),
                               BOX_LINE_WIDTH, measure),
        .reason = BreakIntoLines(Readable(reason), BOX_LINE_WIDTH, measure),
        .button = words.Get(DesktopTexts::BOX_CLOSE)};
    int widest = NARROWEST;
    for (const auto* lines : {&box.lead, &box.reason}) {
        for (const std::string& line : *lines) widest = std::max(widest, font.Width(line));
    }
    box.width = widest + 2 * MARGIN;
    // Half a line parts the lead from the reason, and a line the reason from the button.
    const int around = MARGIN + font.lineHeight() * int(box.lead.size()) +
                       font.lineHeight() * 3 / 2 + BUTTON_HEIGHT + BUTTON_MARGIN;
    box.visibleLines = std::min(int(box.reason.size()), (BOX_HEIGHT - around) / font.lineHeight());
    box.height = around + font.lineHeight() * box.visibleLines;
    return box;
}

namespace {

void SetColor(SDL_Renderer* renderer, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

/// Draws the text with its top left corner at `place`, or its middle there where `centred`.
void DrawText(SDL_Renderer* renderer, const BoxFont& font, const std::string& text, SDL_Point place,
              bool centred = false) {
    if (text.empty()) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.face().font, text.c_str(), INK);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Rect target{place.x, place.y, surface->w, surface->h};
    if (centred) {
        target.x -= surface->w / 2;
        target.y -= surface->h / 2;
    }
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

/// The first line of the reason that shows, and whether the button is held down.
struct BoxState {
    int firstLine = 0;
    bool pressed = false;
};

/// A thin bar in the right margin beside the reason, where there is more of it than shows.
void DrawScrollBar(SDL_Renderer* renderer, const StartFailureBox& box, const BoxFont& font,
                   const BoxState& state) {
    const int top = MARGIN + font.lineHeight() * int(box.lead.size()) + font.lineHeight() / 2;
    const int height = font.lineHeight() * box.visibleLines;
    const int lines = int(box.reason.size());
    const SDL_Rect bar{box.width - MARGIN / 2 - 2, top + height * state.firstLine / lines, 4,
                       height * box.visibleLines / lines};
    SetColor(renderer, EDGE);
    SDL_RenderFillRect(renderer, &bar);
}

void Draw(SDL_Renderer* renderer, const StartFailureBox& box, const BoxFont& font,
          const BoxState& state) {
    SetColor(renderer, PAPER);
    SDL_RenderClear(renderer);
    int y = MARGIN;
    for (const std::string& line : box.lead) {
        DrawText(renderer, font, line, {MARGIN, y});
        y += font.lineHeight();
    }
    y += font.lineHeight() / 2;
    for (int line = state.firstLine; line < state.firstLine + box.visibleLines; ++line) {
        DrawText(renderer, font, box.reason[line], {MARGIN, y});
        y += font.lineHeight();
    }
    if (box.visibleLines < int(box.reason.size())) DrawScrollBar(renderer, box, font, state);
    const SDL_Rect button = ButtonRect(box, font);
    SetColor(renderer, state.pressed ? PRESSED : BUTTON);
    SDL_RenderFillRect(renderer, &button);
    SetColor(renderer, EDGE);
    SDL_RenderDrawRect(renderer, &button);
    DrawText(renderer, font, box.button, {button.x + button.w / 2, button.y + button.h / 2}, true);
    SDL_RenderPresent(renderer);
}

/// Scrolls the reason by the wheel and the arrow and page keys.
void Scroll(const SDL_Event& event, const StartFailureBox& box, BoxState& state) {
    int lines = 0;
    if (event.type == SDL_MOUSEWHEEL) lines = -3 * event.wheel.y;
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_UP: lines = -1; break;
            case SDLK_DOWN: lines = 1; break;
            case SDLK_PAGEUP: lines = -box.visibleLines; break;
            case SDLK_PAGEDOWN: lines = box.visibleLines; break;
            default: break;
        }
    }
    state.firstLine =
        std::clamp(state.firstLine + lines, 0, int(box.reason.size()) - box.visibleLines);
}

bool Closes(const SDL_Event& event, const SDL_Rect& button) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE ||
                   key == SDLK_SPACE;
        }
        case SDL_MOUSEBUTTONUP: {
            const SDL_Point place{event.button.x, event.button.y};
            return event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&place, &button);
        }
        default: return false;
    }
}

/// Shows the box until the player closes it. SDL's screens that need no display are seen by no
/// one, and there the box shows nothing rather than wait for a press that cannot come.
void RunBox(const StartFailureBox& box, const BoxFont& font) {
    const Video video;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen") return;
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow(box.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         box.width, box.height, 0),
        SDL_DestroyWindow);
    if (!window) return;
    // Drawn in software: a bare X server need offer nothing more.
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), SDL_DestroyRenderer);
    if (!renderer) return;
    const SDL_Rect button = ButtonRect(box, font);
    BoxState state;
    for (SDL_Event event{}; !Closes(event, button);) {
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            const SDL_Point place{event.button.x, event.button.y};
            state.pressed = event.type == SDL_MOUSEBUTTONDOWN && SDL_PointInRect(&place, &button);
        }
        Scroll(event, box, state);
        Draw(renderer.get(), box, font, state);
        if (SDL_WaitEvent(&event) == 0) return;
    }
}

void ShowBox(const std::string& reason) {
    const std::filesystem::path assets = Environment::AssetFolder();
    const BoxFont font(assets);
    if (!font) return;
    try {
        RunBox(
            LayOutStartFailure(reason, DesktopWords(assets, DesktopWords::SystemLanguage()), font),
            font);
    } catch (const HostError&) {
        // Without a display, standard error has said it all.
    }
}

}  // namespace

void ShowStartFailure(const std::string& reason) {
    // The box waits for its button alone, so it is shown by a process of its own group, which
    // ends when a signal asks the game to end, and which the kernel ends with the game's thread.
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box < 0) return ShowBox(reason);
    if (box == 0) {
        setpgid(0, 0);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The game may have ended before the request was made.
        if (getppid() == game) ShowBox(reason);
        _exit(0);
    }
    setpgid(box, box);
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (Program::isInterrupted()) kill(-box, SIGTERM);
        std::this_thread::sleep_for(SIGNAL_WAIT);
    }
}

}  // namespace Tarvo
