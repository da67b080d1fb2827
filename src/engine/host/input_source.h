#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Tarvo {

/// The mouse's pointer id. Fingers take the lowest free id from 0 up.
inline constexpr int MOUSE_POINTER = -1;

/// One change of the mouse or of a finger.
struct PointerEvent {
    enum class Phase {
        Down,
        /// The mouse also moves while it is not pressed.
        Move,
        Up,
        /// The press ends without the player letting go, so it must trigger nothing.
        Cancel,
    };

    Phase phase = Phase::Move;
    int pointer = 0;
    /// In screen pixels from the bottom left corner.
    Vec2 position{};
};

/// Everything that reached the host since the last frame, each list in order of arrival.
struct InputFrame {
    std::vector<PointerEvent> pointers;
    /// Notches that the wheel was turned, positive away from the player.
    float wheel = 0;
    bool back = false;
    /// True for going to the background, false for coming back. A launch counts as coming back.
    std::vector<bool> pauseNotices;
    bool quit = false;
};

/// Where the player's input comes from.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Adds what has arrived since the last call to the empty `frame`.
    virtual void Poll(InputFrame& frame) = 0;
};

}  // namespace Tarvo
