#pragma once

#include <cstdint>

namespace Tarvo {

/// A small generator that draws the same numbers on every machine. The process has three, all
/// seeded from the host, so that drawing from one never changes what another gives.
class Random {
public:
    /// The general-purpose generator.
    static Random& Global();
    /// The generator behind the framework's math functions.
    static Random& Framework();
    /// For what is only seen or heard: particles, shakes, pitch.
    static Random& Effects();

    static void SeedAll(std::uint64_t seed);

    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t Next();

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From `min` to `max`, both included.
    float RangeInclusive(float min, float max);

    /// In [0, 1).
    float Value();
    double DoubleValue();

private:
    std::uint64_t Next64();

    std::uint64_t state_;
};

}  // namespace Tarvo
