#pragma once

#include <optional>

#include "engine/host/input_source.h"
#include "engine/input/gestures.h"

namespace Tarvo {

/// Turns the pointer events that no widget took into `Gestures`.
class GestureRecognizer {
public:
    void OnPointer(const PointerEvent& event);

    /// Follows the frame's last pointer event.
    void EndFrame();

private:
    struct Press {
        int pointer;
        Gesture gesture;
        Vec2 origin;
        double startTime;
        bool strayed = false;
        /// Whether the listeners have yet to hear of the press in this frame, at this place.
        bool unreported = false;
    };

    struct Tap {
        Gesture gesture;
        double time;
    };

    void Begin(const PointerEvent& event);
    void MoveTo(Vec2 position);
    void End();
    void RaiseTap(const Gesture& gesture);

    std::optional<Press> press_;
    std::optional<Tap> lastTap_;
};

}  // namespace Tarvo
