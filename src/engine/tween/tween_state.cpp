/*
 * Turns a tween's elapsed time into values on a transform, in a callback or in the parts of a
 * sequence. Show takes off the delay, eases the rest into a share of the way, applies it and hands
 * the time on to the chained parts, which do the same. Callbacks may end the tween midway, so
 * liveness is asked again after them. Adopt builds the chain that Show and End walk.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/transform.h"

namespace Tarvo {
namespace {

using Property = TweenState::Property;

Vec3 Read(const Transform& transform, Property property) {
    if (property == Property::Position) return transform.position();
    return property == Property::LocalScale ? transform.localScale() : transform.localPosition();
}

void Write(Transform& transform, Property property, Vec3 value) {
    switch (property) {
        case Property::Position: return transform.SetPosition(value);
        case Property::LocalScale: return transform.SetLocalScale(value);
        default: return transform.SetLocalPosition(value);
    }
}

/// A shake runs from rest through a row of ever smaller swings back to rest. The swings are drawn
/// afresh from the tween's seed, so that none has to be stored.
Vec3 ShakeOffset(const TweenState& tween, float progress) {
    const ShakeSettings& shake = tween.shake;
    // At least two, since the fading below divides by swings - 1. A vibrato of 10 over 0.5 seconds
    // gives 5 swings of strength 1, 0.75, 0.5, 0.25 and 0; progress 0.5 then lies between the
    // second and the third.
    const int swings = std::max(2, int(float(shake.vibrato) * tween.duration));
    const float place = std::clamp(progress, 0.0F, 1.0F) * float(swings);
    const int current = std::min(int(place), swings - 1);

    Random random(tween.shakeSeed);
    float degrees = random.Range(0.0F, 360.0F);
    Vec3 last(0);
    Vec3 next(0);
    for (int swing = 0; swing <= current; ++swing) {
        degrees += 180 + random.Range(-shake.randomness, shake.randomness);
        const float angle = glm::radians(degrees);
        const float tilt = glm::radians(random.Range(-shake.randomness, shake.randomness)) / 2;
        const Vec3 direction(Vec2(std::cos(angle), std::sin(angle)) * std::cos(tilt),
                             std::sin(tilt));
        last = next;
        next = direction * shake.strength * (1 - float(swing) / float(swings - 1));
    }
    return Interpolate(last, next, Eased(Ease::OutQuad, place - float(current)));
}

void MoveTransform(TweenState& tween, float share) {
    const Vec3 current = Read(*tween.transform, tween.property);
    // The start is read at the first showing, after the delay, so it includes whatever moved the
    // transform until then.
    if (!std::exchange(tween.hasStarted, true)) tween.from = current;

    Vec3 value = Interpolate(tween.from, tween.to, share);
    if (tween.property == Property::Shake) {
        value = tween.from + ShakeOffset(tween, share);
        if (tween.shake.snapping && share < 1) value = glm::roundEven(value);
    }
    // Axes that are masked out get back the value just read, so other tweens can move them.
    Write(*tween.transform, tween.property, glm::mix(current, value, tween.axes));
}

}  // namespace

void TweenState::Show(float time, Notify notify) {
    time -= delay;
    if (!isLive() || time < -END_TOLERANCE) return;
    // A duration of 0 is at its end here at once, which keeps the division below from dividing by
    // zero.
    const bool isAtEnd = time >= duration - END_TOLERANCE;
    const float share = isAtEnd ? 1 : Eased(ease, time / duration);

    if (transform) MoveTransform(*this, share);
    Guarded([&] { apply(Interpolate(from.x, to.x, share)); });
    for (TweenState* part = firstPart; part && isLive(); part = part->nextPart) {
        part->Show(isAtEnd ? part->totalTime() : time - part->startInSequence, notify);
    }
    if (notify == Notify::No) return;

    if (isLive()) Guarded(onUpdate);
    if (!isAtEnd || !isLive()) return;
    // Comes before onComplete, so that the callback finds the tween already over.
    End();
    Guarded(onComplete);
}

void TweenState::Adopt(TweenState& part, float time) {
    // Walks past equal start times too, so parts that start together keep the order in which they
    // were adopted.
    TweenState** link = &firstPart;
    while (*link && (*link)->startInSequence <= time) link = &(*link)->nextPart;
    part.nextPart = std::exchange(*link, &part);
    part.isPart = true;
    part.startInSequence = time;
    lastPartStart = time;
    // A part of 2 seconds with a delay of 0.5, adopted at 1, stretches the sequence to at least
    // 3.5.
    duration = std::max(duration, time + part.totalTime());
}

void TweenState::End() {
    isOver = true;
    for (TweenState* part = firstPart; part; part = part->nextPart) part->End();
}

}  // namespace Tarvo
