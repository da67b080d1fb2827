#include "engine/animation/clip_time.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Tarvo {
namespace {

/// Whether `mark`, or with a `period` one of its repeats, lies in the step. The step's start counts
/// and its end does not, so that an event at 0 is sent and none is sent twice.
bool Covers(const ClipStep& step, double mark, double period = 0) {
    if (step.to < step.from) {
        if (period > 0) mark += std::floor((step.from - mark) / period) * period;
        return mark <= step.from && mark > step.to;
    }
    if (period > 0) mark += std::max(0.0, std::ceil((step.from - mark) / period)) * period;
    return mark >= step.from && mark < step.to;
}

bool Passes(const ClipStep& step, float time) {
    const double length = step.clip.length();
    switch (step.mode) {
        case WrapMode::Loop: return Covers(step, time, length);
        case WrapMode::PingPong:
            return Covers(step, time, 2 * length) || Covers(step, 2 * length - time, 2 * length);
        case WrapMode::ClampForever: return Covers(step, time);
        default: break;
    }
    // No step follows the last one, so that one's end counts too.
    const double end = step.to < step.from ? -1 : length + 1;
    return Covers({step.clip, step.mode, step.from, step.EndsPass() ? end : step.to}, time);
}

}  // namespace

float PlaceInClip(double time, float length, WrapMode mode) {
    if (!Repeats(mode) || length <= 0) return std::clamp(float(time), 0.0F, length);
    const double pass = std::floor(time / length);
    const auto place = float(time - pass * length);
    return mode == WrapMode::PingPong && std::fmod(pass, 2) != 0 ? length - place : place;
}

bool ClipStep::EndsPass() const {
    if (to == from) return false;
    const bool isForward = to > from;
    const double length = clip.length();
    const double nudge = isForward ? END_TOLERANCE : -END_TOLERANCE;
    if (Repeats(mode)) {
        return length > 0 &&
               std::floor((from + nudge) / length) != std::floor((to + nudge) / length);
    }
    const auto isAtEnd = [&](double time) {
        return isForward ? time + nudge >= length : time + nudge <= 0;
    };
    return isAtEnd(to) && (mode != WrapMode::ClampForever || !isAtEnd(from));
}

// By index, and with a copy of each name, because a listener may change the clip's events.
void ClipStep::SendEvents(SceneObject& player) const {
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t e = 0; e < clip.events().size(); ++e) {
        if (!Passes(*this, clip.events()[e].time)) continue;
        const std::string name = clip.events()[e].name;
        for (std::size_t i = 0; player.alive() && i < player.components().size(); ++i) {
            auto* listener = dynamic_cast<IAnimationEvents*>(&player.components()[i]);
            if (listener) Guarded([&] { listener->OnAnimationEvent(name, clip); });
        }
    }
}

}  // namespace Tarvo
