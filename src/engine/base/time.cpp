/*
 * Keeps the frame clock's values in one shared struct, which BeginFrame advances, SetScale adjusts
 * and the getters read.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/host/host.h"

namespace Tarvo::Time {
namespace {

struct FrameClock {
    std::int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double real = 0;
    float scale = 1;
};

FrameClock& state() {
    return EngineState<FrameClock>();
}

}  // namespace

std::int64_t frame() {
    return state().frame;
}

float delta() {
    return state().delta;
}

float unscaledDelta() {
    return state().unscaledDelta;
}

double now() {
    return state().now;
}

double real() {
    return state().real;
}

float scale() {
    return state().scale;
}

void SetScale(float scale) {
    state().scale = std::max(scale, 0.0F);
}

std::chrono::system_clock::time_point calendar() {
    return Host::current().CalendarNow();
}

void BeginFrame(double elapsed) {
    ++state().frame;
    // The clamp comes before the scale, and only the real time gets the raw value. With elapsed
    // 0.5 and scale 2 the steps are 0.1 and 0.2, now grows by 0.2 and real by 0.5.
    state().unscaledDelta = std::clamp(static_cast<float>(elapsed), 0.0F, MAX_DELTA);
    state().delta = state().unscaledDelta * state().scale;
    state().now += state().delta;
    state().real += elapsed;
}

}  // namespace Tarvo::Time
