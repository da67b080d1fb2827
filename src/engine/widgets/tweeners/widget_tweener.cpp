/*
 * Runs a factor between 0 and 1 and hands it, eased, to OnUpdate. Each frame turns elapsed time
 * into usable seconds, less the delay and any even-step limit, and Advance then moves the factor
 * and handles the ends by style. hasShown_ tells the late frame whether this run has shown a value
 * yet.
 */
#include "engine/widgets/tweeners/widget_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/draw/drawing.h"

namespace Tarvo {
namespace {

/// Stands in for a duration of 0, so that the factor's rate stays finite.
constexpr float SHORTEST_DURATION = 0.001F;
/// The share of its way that a run which steps evenly moves in one frame at most.
constexpr float LONGEST_EVEN_STEP = 1.0F / 8;

}  // namespace

void WidgetTweener::SetTweenFactor(float factor) {
    factor_ = std::clamp(factor, 0.0F, 1.0F);
}

float WidgetTweener::amountPerDelta() const {
    return (isForward_ ? 1.0F : -1.0F) / std::max(duration, SHORTEST_DURATION);
}

void WidgetTweener::ResetToBeginning() {
    MarkRunStart();
    waited_ = 0;
    factor_ = isForward_ ? 0 : 1;
    Sample(factor_, false);
}

void WidgetTweener::Sample(float factor, bool isFinished) {
    hasShown_ = true;
    OnUpdate(Eased(ease, factor), isFinished);
}

void WidgetTweener::FinishIfInstant() {
    if (duration > 0) return;
    factor_ = 1;
    // This path does not run onFinished.
    Sample(1, true);
    SetEnabled(false);
}

void WidgetTweener::OnFrame() {
    float seconds = ignoreTimeScale ? Time::unscaledDelta() : Time::delta();
    if (isForward_ && waited_ < delay) {
        waited_ += seconds;
        // Only the time beyond the delay counts: with a delay of 0.5, 0.4 waited and a frame of
        // 0.2, 0.1 is left to move.
        seconds = std::max(waited_ - delay, 0.0F);
    }
    if (stepsEvenly) seconds = EvenStep(seconds);
    Advance(seconds);
}

void WidgetTweener::OnLateFrame() {
    // A run that began after this frame's steps must not be drawn once at its old value.
    if (!hasShown_) Sample(factor_, false);
}

void WidgetTweener::OnDisabled() {
    waited_ = 0;
    hasShown_ = false;
}

// A reused component loses its old style, ease and listeners, but keeps ignoreTimeScale and
// stepsEvenly.
void WidgetTweener::Restart(float newDuration, float newDelay) {
    duration = newDuration;
    delay = newDelay;
    ease = Ease::Linear;
    style = Style::Once;
    onFinished.Clear();
    factor_ = 0;
    waited_ = 0;
    isForward_ = true;
    hasShown_ = false;
    MarkRunStart();
    SetEnabled(true);
}

void WidgetTweener::Play(bool forward) {
    MarkRunStart();
    isForward_ = forward;
    SetEnabled(true);
    Sample(factor_, false);
}

void WidgetTweener::MarkRunStart() {
    runStartStep_ = Drawing::drawingSteps();
}

float WidgetTweener::EvenStep(float seconds) const {
    // Holds the factor until a drawing step has passed since the run began, so that its start gets
    // drawn.
    if (Drawing::drawingSteps() == runStartStep_) return 0;
    // A duration of 0.4 allows 0.05 seconds per frame, however long the frame was.
    return std::min(seconds, std::max(duration, SHORTEST_DURATION) * LONGEST_EVEN_STEP);
}

void WidgetTweener::Advance(float seconds) {
    factor_ += amountPerDelta() * seconds;
    const bool isPastEnd = isForward_ ? factor_ >= 1 - END_TOLERANCE : factor_ <= END_TOLERANCE;
    if (style == Style::Once && isPastEnd) {
        factor_ = isForward_ ? 1 : 0;
        Sample(factor_, true);
        // Disabled before the listeners run, so that one which restarts this tweener is not
        // switched off afterwards.
        SetEnabled(false);
        onFinished.Execute();
        return;
    }
    if (factor_ < 0 || factor_ > 1) {
        // Keeps the overshoot: 1.25 becomes 0.25 for a loop, while ping-pong mirrors it to 0.75
        // and turns round.
        factor_ -= std::floor(factor_);
        if (style == Style::PingPong) {
            factor_ = 1 - factor_;
            isForward_ = !isForward_;
        }
    }
    Sample(factor_, false);
}

}  // namespace Tarvo
