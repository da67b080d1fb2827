/*
 * Turns SDL's events into the pointers, notices and flags of an InputFrame. Mouse and touch meet
 * in Report, which keeps the held presses up to date, and a change of pause cancels them all.
 * Positions pass through ToScreen as fractions of the window, so the window's units and the
 * display's pixels may differ.
 */
#include "platform/desktop/desktop_input.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "platform/display/window_display.h"
#include "platform/program/program.h"

namespace Tarvo {

void DesktopInput::Poll(InputFrame& frame) {
    // Only the first poll adds this notice, ahead of those that events bring.
    if (!std::exchange(hasLaunched_, true)) frame.pauseNotices.push_back(false);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Translate(event, frame);
    frame.quit |= Program::isInterrupted();
}

void DesktopInput::Translate(const SDL_Event& event, InputFrame& frame) {
    switch (event.type) {
        case SDL_QUIT: frame.quit = true; break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window.event, frame); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: display_.Invalidate(); break;
        case SDL_KEYDOWN:
            // Holding the key down sends repeats, which must not count as further steps back.
            frame.back |= event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0;
            break;
        case SDL_MOUSEMOTION: OnMouse(Phase::Move, {event.motion.x, event.motion.y}, frame); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                    {event.button.x, event.button.y}, frame);
            break;
        case SDL_MOUSEWHEEL: frame.wheel += event.wheel.preciseY; break;
        case SDL_FINGERDOWN: OnFinger(Phase::Down, event.tfinger, frame); break;
        case SDL_FINGERMOTION: OnFinger(Phase::Move, event.tfinger, frame); break;
        case SDL_FINGERUP: OnFinger(Phase::Up, event.tfinger, frame); break;
        default: break;
    }
}

void DesktopInput::OnWindowEvent(int kind, InputFrame& frame) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, frame); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false, frame); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: display_.Invalidate(); break;
        default: break;
    }
}

void DesktopInput::OnMouse(Phase phase, Vec2 windowPoint, InputFrame& frame) {
    // The press may have been cancelled by a pause; its pointer has then already ended with a
    // Cancel, and a late Up is dropped.
    if (phase == Phase::Up && !presses_.contains(MOUSE_POINTER)) return;
    Vec2i windowSize;
    SDL_GetWindowSize(window_, &windowSize.x, &windowSize.y);
    // The lower bound of 1 avoids a division by zero. In a window of 400 x 800, the point (100,
    // 200) gives (0.25, 0.25), which on a display of 800 x 1600 becomes (200, 1200).
    const Vec2 position = ToScreen(windowPoint / Vec2(glm::max(windowSize, 1)));
    Report(phase, MOUSE_POINTER, {.position = position}, frame);
}

void DesktopInput::OnFinger(Phase phase, const SDL_TouchFingerEvent& touch, InputFrame& frame) {
    // A touchpad's fingers already move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device != SDL_TOUCH_DEVICE_DIRECT && device != SDL_TOUCH_DEVICE_INVALID) return;

    const Press press{touch.fingerId, ToScreen({touch.x, touch.y})};
    // Starting at 0 leaves out entries under negative ids. A finger is matched by SDL's id, as its
    // pointer number is our own.
    const auto known = std::find_if(presses_.lower_bound(0), presses_.end(), [&](const auto& down) {
        return down.second.finger == press.finger;
    });
    if (known != presses_.end()) {
        Report(phase, known->first, press, frame);
    } else if (phase == Phase::Down) {
        // The lowest free number: with 0 and 2 held, a new finger gets 1. Moves and releases of
        // unknown fingers are ignored.
        int pointer = 0;
        while (presses_.contains(pointer)) ++pointer;
        Report(phase, pointer, press, frame);
    }
}

void DesktopInput::Report(Phase phase, int pointer, const Press& press, InputFrame& frame) {
    // Without a window manager the focus never comes back by itself.
    if (phase == Phase::Down) SetPaused(false, frame);
    if (phase == Phase::Up) {
        presses_.erase(pointer);
    } else if (phase == Phase::Down || presses_.contains(pointer)) {
        // A move without a press, such as a hovering mouse, is passed on but not stored, so a
        // pause has nothing to cancel for it.
        presses_[pointer] = press;
    }
    frame.pointers.push_back({phase, pointer, press.position});
}

void DesktopInput::SetPaused(bool paused, InputFrame& frame) {
    // Losing the focus and being minimized can both arrive for one event; only a real change gives
    // a notice.
    if (std::exchange(isPaused_, paused) == paused) return;
    frame.pauseNotices.push_back(paused);
    // The exchange empties the presses and walks over the old ones, each cancelled where it was
    // last stored.
    for (const auto& [pointer, press] : std::exchange(presses_, {})) {
        frame.pointers.push_back({Phase::Cancel, pointer, press.position});
    }
}

Vec2 DesktopInput::ToScreen(Vec2 fractionOfWindow) const {
    // Window heights count downwards and the screen's upwards, so the top edge, 0, becomes 1.
    return Vec2(fractionOfWindow.x, 1 - fractionOfWindow.y) * Vec2(display_.size());
}

}  // namespace Tarvo
