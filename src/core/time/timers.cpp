/*
 * Adds up step times and decides on which steps a timer fires. Each Update here asks StepDelay
 * first, and the timer's own accumulator grows only once that has passed.
 */
#include "core/time/timers.h"

#include <algorithm>

namespace Tarvo {

void TimerBase::Reset() {
    delayTimer_ = 0;
    isOver = false;
    isPause = false;
}

float TimerBase::remain() const {
    return isOver ? 0 : std::max(delay_ - delayTimer_, 0.0F);
}

bool TimerBase::StepDelay(float deltaTime) {
    if (isOver || isPause) return false;
    delayTimer_ += deltaTime;
    return delayTimer_ > delay_;
}

bool OnceTimer::Update(float deltaTime) {
    if (!StepDelay(deltaTime)) return false;
    isOver = true;
    return true;
}

bool RepeatTimer::Update(float deltaTime) {
    if (!StepDelay(deltaTime)) return false;
    repeatTimer_ += deltaTime;
    if (repeatTimer_ <= repeat_) return false;
    // With a delay and repeat of 1 and steps of 0.6, this fires on steps 3, 5 and 7.
    repeatTimer_ = 0;
    return true;
}

void RepeatTimer::Reset() {
    TimerBase::Reset();
    repeatTimer_ = 0;
}

bool DurationTimer::Update(float deltaTime) {
    if (!StepDelay(deltaTime)) return false;
    durationTimer_ += deltaTime;
    isOver = durationTimer_ > duration_;
    // The step that passes the duration ends the timer without firing.
    return !isOver;
}

void DurationTimer::Reset() {
    TimerBase::Reset();
    durationTimer_ = 0;
}

}  // namespace Tarvo
