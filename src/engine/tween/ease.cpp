/*
 * Turns the progress of a motion into the share of the way that is done. Eased pins both ends and
 * handles Step, and leaves the rest to EaseFormula, which derives the Out and InOut forms from a
 * table of In curves.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Tarvo {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, the later ones raised by their floor so that neighbours meet
// at 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float center, float floor) {
        const float offset = t - center / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The `In` curve of each family, in the order of `Ease`. The other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> IN_CURVES{
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1) return 1;
    // Written as a negation so that a progress that is not a number also gives 0.
    if (!(progress > 0) || ease == Ease::Step) return 0;
    return EaseFormula(ease, progress);
}

float EaseFormula(Ease ease, float progress) {
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return progress;

    // Each family takes three consecutive values, so OutQuad has index 4: family 1, form 1. At
    // progress 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const auto index = std::size_t(int(ease) - int(Ease::InSine));
    const auto in = IN_CURVES[index / 3];
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Tarvo
