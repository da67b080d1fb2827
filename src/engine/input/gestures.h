#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/math/vector.h"

namespace Tarvo {

class SceneObject;

/// The state of a press that no widget took.
struct Gesture {
    /// In screen pixels from the bottom left corner.
    Vec2 position{};
    /// The object whose collider lay under the press when it began, if any.
    Ref<SceneObject> pickedObject;
};

/// The listeners to one kind of gesture, called in the order added.
class GestureEvent {
public:
    using Listener = Callback<const Gesture&>;

    /// Adding a listener that is already there changes nothing.
    void Add(Listener listener);
    void Remove(const Listener& listener);

    /// A listener added meanwhile waits for the next gesture.
    void Raise(const Gesture& gesture);

private:
    std::vector<Listener> listeners_;
};

/// The gestures of one finger at a time; further fingers are ignored until it is lifted. A press
/// that the host cancels ends without `onTouchUp`.
namespace Gestures {

// The current engine's.
GestureEvent& onTouchStart();
/// In every later frame of the press.
GestureEvent& onTouchDown();
GestureEvent& onTouchUp();
/// After `onTouchUp`, for a short press that stayed in place.
GestureEvent& onSimpleTap();
/// In place of `onSimpleTap`, for a tap that closely follows one on the same spot.
GestureEvent& onDoubleTap();

}  // namespace Gestures

}  // namespace Tarvo
