/*
 * Chooses a presenter for the window once, at construction, and passes sizes and draw lists on to
 * it. `Invalidate` marks the display for repainting and makes the presenter forget its state; the
 * next `Present` clears the mark.
 */
#include "platform/display/window_display.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/draw/draw_list.h"
#include "platform/display/presenter.h"
#include "platform/system/process.h"

namespace Tarvo {
namespace {

/// Without a card OpenGL is emulated, which SDL takes for acceleration although it is slower than
/// the engine's rasteriser and needs several times the game's memory.
bool HasGraphicsCard() {
    // One device is enough, and a path that cannot be checked counts as absent.
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) {
                                   std::error_code ignored;
                                   return std::filesystem::exists(device, ignored);
                               });
}

std::unique_ptr<Presenter> MakePresenter(SDL_Window* window) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver named in the hint overrules the search for a card: "software" skips acceleration,
    // and another name tries it even without one. If that gives null, the software presenter takes
    // over.
    if (chosen ? SDL_strcasecmp(chosen, "software") != 0 : HasGraphicsCard()) {
        if (auto presenter = MakeAcceleratedPresenter(window)) return presenter;
    }
    return MakeSoftwarePresenter(window);
}

}  // namespace

WindowDisplay::WindowDisplay(SDL_Window* window)
    : window_(window), presenter_(MakePresenter(window)) {}

// Defined here because `Presenter` is incomplete in the header, where its `unique_ptr` could not
// be destroyed.
WindowDisplay::~WindowDisplay() = default;

void WindowDisplay::Invalidate() {
    needsRepaint_ = true;
    presenter_->Invalidate();
}

Vec2i WindowDisplay::size() const {
    return presenter_->size();
}

bool WindowDisplay::visible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void WindowDisplay::Present(const DrawList& list) {
    presenter_->Present(list);
    if (!std::exchange(presented_, true)) {
        Log::Info("The first picture is shown {} ms after the start", ProcessAge().count());
    }
    // Lists without a textured quad leave the flag unset, so the search repeats until the first
    // one that has it.
    if (!artPresented_ && std::ranges::any_of(list.quads, &ScreenQuad::texture)) {
        artPresented_ = true;
        Log::Info("The first picture of art is shown {} ms after the start", ProcessAge().count());
    }
    needsRepaint_ = false;
}

}  // namespace Tarvo
