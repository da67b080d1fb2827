#pragma once

#include <cstdint>
#include <map>

#include "engine/host/input_source.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_Window;

namespace Tarvo {

class WindowDisplay;

/// Reads SDL's events as a phone would see them: the left mouse button or a touch is a finger,
/// Escape is the back key, and losing the focus is going to the background.
class DesktopInput final : public InputSource {
public:
    DesktopInput(SDL_Window* window, WindowDisplay& display) : window_(window), display_(display) {}

    void Poll(InputFrame& frame) override;

private:
    using Phase = PointerEvent::Phase;

    struct Press {
        /// SDL's id of the finger.
        std::int64_t finger = 0;
        Vec2 position{};
    };

    void Translate(const SDL_Event& event, InputFrame& frame);
    void OnWindowEvent(int kind, InputFrame& frame);
    void OnMouse(Phase phase, Vec2 windowPoint, InputFrame& frame);
    void OnFinger(Phase phase, const SDL_TouchFingerEvent& touch, InputFrame& frame);
    void Report(Phase phase, int pointer, const Press& press, InputFrame& frame);
    void SetPaused(bool paused, InputFrame& frame);
    Vec2 ToScreen(Vec2 fractionOfWindow) const;

    SDL_Window* window_;
    WindowDisplay& display_;
    /// The pointers that are down, by id.
    std::map<int, Press> presses_;
    bool isPaused_ = false;
    bool hasLaunched_ = false;
};

}  // namespace Tarvo
