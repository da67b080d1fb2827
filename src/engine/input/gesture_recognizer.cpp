/*
 * Follows one press at a time from `Begin` through `MoveTo` to `End` and raises the touch and tap
 * gestures along the way. While a press is held, the events of other pointers are dropped. Moves
 * are merely recorded, and `EndFrame` reports them, so several moves within a frame reach the
 * listeners as one `onTouchDown`.
 */
#include "engine/input/gesture_recognizer.h"

#include "engine/base/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/physics/collider.h"

namespace Tarvo {
namespace {

/// How far a tap may wander, in design units: about a third of a board cell.
constexpr float TAP_REACH = 40;
constexpr double LONGEST_TAP = 1;
constexpr double DOUBLE_TAP_INTERVAL = 0.3;
/// How far from the camera an object can be picked, in world units.
constexpr float PICK_DEPTH = 1000;

bool IsNear(Vec2 a, Vec2 b) {
    // Positions are in screen pixels, so the reach is scaled to match: at a density of 2 it is 80.
    return glm::distance(a, b) <= TAP_REACH * Screen::density();
}

SceneObject* Pick(Vec2 position) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    // An orthographic camera also picks what lies up to 1000 units behind it, a perspective one
    // nothing behind it.
    const float nearest = camera->orthographic ? -PICK_DEPTH : 0;
    const Collider* hit = Collider::FirstAlong(camera->ScreenToWorldPoint({position, nearest}),
                                               camera->ScreenToWorldPoint({position, PICK_DEPTH}));
    return hit ? &hit->object() : nullptr;
}

}  // namespace

void GestureRecognizer::OnPointer(const PointerEvent& event) {
    if (press_ && press_->pointer != event.pointer) return;
    if (event.phase == PointerEvent::Phase::Down) return Begin(event);
    if (!press_) return;
    if (event.phase == PointerEvent::Phase::Cancel) return press_.reset();
    MoveTo(event.position);
    if (event.phase == PointerEvent::Phase::Up) End();
}

void GestureRecognizer::EndFrame() {
    if (!press_) return;
    if (press_->unreported) Gestures::onTouchDown().Raise(press_->gesture);
    // Set for the next frame, so that a finger held still is reported too.
    press_->unreported = true;
}

void GestureRecognizer::Begin(const PointerEvent& event) {
    press_ =
        Press{event.pointer, {event.position, Pick(event.position)}, event.position, Time::real()};
    Gestures::onTouchStart().Raise(press_->gesture);
}

void GestureRecognizer::MoveTo(Vec2 position) {
    if (position == press_->gesture.position) return;
    press_->gesture.position = position;
    // Once set this stays set, so returning to the origin does not make the press a tap again.
    press_->strayed |= !IsNear(position, press_->origin);
    press_->unreported = true;
}

void GestureRecognizer::End() {
    // The press is cleared before any listener runs, hence the copy.
    const Press press = *std::exchange(press_, std::nullopt);
    // Whatever follows the finger must have arrived before it is let go, even after a quick flick.
    if (press.unreported) Gestures::onTouchDown().Raise(press.gesture);
    Gestures::onTouchUp().Raise(press.gesture);
    if (!press.strayed && Time::real() - press.startTime <= LONGEST_TAP) RaiseTap(press.gesture);
}

void GestureRecognizer::RaiseTap(const Gesture& gesture) {
    const bool isSecond = lastTap_ && Time::real() - lastTap_->time <= DOUBLE_TAP_INTERVAL &&
                          IsNear(gesture.position, lastTap_->gesture.position) &&
                          gesture.pickedObject == lastTap_->gesture.pickedObject;
    // A double tap is forgotten, so it cannot begin another: taps at 0, 0.2 and 0.4 seconds on one
    // spot give simple, double, simple.
    lastTap_ = isSecond ? std::nullopt : std::optional(Tap{gesture, Time::real()});
    (isSecond ? Gestures::onDoubleTap() : Gestures::onSimpleTap()).Raise(gesture);
}

}  // namespace Tarvo
