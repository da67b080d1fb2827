#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace Tarvo {
namespace {

struct GestureEvents {
    GestureEvent touchStart;
    GestureEvent touchDown;
    GestureEvent touchUp;
    GestureEvent simpleTap;
    GestureEvent doubleTap;
};

GestureEvents& events() {
    return EngineState<GestureEvents>();
}

}  // namespace

void GestureEvent::Add(Listener listener) {
    if (std::ranges::find(listeners_, listener) != listeners_.end()) return;
    listeners_.push_back(std::move(listener));
}

void GestureEvent::Remove(const Listener& listener) {
    // Emptied rather than erased, because the list may be in the middle of a `Raise`.
    std::ranges::replace(listeners_, listener, Listener());
}

void GestureEvent::Raise(const Gesture& gesture) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener; });
    // By index: a listener may add another, which waits for the next gesture.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
        Guarded([&] { listeners_[i](gesture); });
    }
}

namespace Gestures {

GestureEvent& onTouchStart() {
    return events().touchStart;
}

GestureEvent& onTouchDown() {
    return events().touchDown;
}

GestureEvent& onTouchUp() {
    return events().touchUp;
}

GestureEvent& onSimpleTap() {
    return events().simpleTap;
}

GestureEvent& onDoubleTap() {
    return events().doubleTap;
}

}  // namespace Gestures
}  // namespace Tarvo
