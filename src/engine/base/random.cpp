/*
 * A draw advances a 64-bit state and scrambles it, and the public draws are cut from that number.
 * The three shared generators live in the engine's state and keep their fixed seeds until
 * `SeedAll` gives each a new one drawn from a single seed.
 */
#include "engine/base/random.h"

#include <cmath>
#include <initializer_list>

#include "engine/engine.h"

namespace Tarvo {
namespace {

struct Generators {
    Random global{1};
    Random framework{2};
    Random effects{3};
};

}  // namespace

Random& Random::Global() {
    return EngineState<Generators>().global;
}

Random& Random::Framework() {
    return EngineState<Generators>().framework;
}

Random& Random::Effects() {
    return EngineState<Generators>().effects;
}

void Random::SeedAll(std::uint64_t seed) {
    Random seeds(seed);
    // The order decides which seed each generator gets, so changing it changes their later draws.
    for (Random* generator : {&Global(), &Framework(), &Effects()}) {
        generator->state_ = seeds.Next64();
    }
}

// SplitMix64.
std::uint64_t Random::Next64() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

std::uint32_t Random::Next() {
    return static_cast<std::uint32_t>(Next64() >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can overflow an int. For -2 to 3 the count is 5, the
    // remainders are 0 to 4 and the results -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next64() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::RangeInclusive(float min, float max) {
    // The 24 bits of a draw spread over [0, 1] with both ends, and lerp keeps the ends exact.
    constexpr float TOP = 0xFFFFFF;
    return std::lerp(min, max, static_cast<float>(Next64() >> 40) / TOP);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and none rounds up to 1.
    return static_cast<float>(Next64() >> 40) * 0x1p-24F;
}

double Random::DoubleValue() {
    return static_cast<double>(Next64() >> 11) * 0x1p-53;
}

}  // namespace Tarvo
