#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "engine/base/random.h"

namespace Tarvo {

/// A source of uniform random numbers that can be restarted. None is fit for secrets.
class IRandomNumberGenerator {
public:
    virtual ~IRandomNumberGenerator() = default;

    virtual void Seed(std::uint32_t seed) = 0;
    /// Unless overridden, seeds with the first four bytes of the text's SHA-1 digest.
    virtual void Seed(std::string_view text);

    /// In [0, 1): a fraction that a float would round up to 1 becomes the last float below it.
    virtual float Next() = 0;
};

/// MT19937, by Matsumoto and Nishimura.
class MersenneTwister final : public IRandomNumberGenerator {
public:
    explicit MersenneTwister(int seed = 1) { Seed(seed); }
    explicit MersenneTwister(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(std::uint32_t seed) override { twister_.seed(seed); }
    float Next() override;

private:
    std::mt19937 twister_;
};

/// A `Random` of its own.
class SystemRandom final : public IRandomNumberGenerator {
public:
    explicit SystemRandom(int seed = 1) { Seed(seed); }
    explicit SystemRandom(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(std::uint32_t seed) override { rng_ = Random(seed); }
    float Next() override { return rng_.Value(); }

private:
    Random rng_;
};

/// `Random::Global`. Making or seeding one restarts that for all its users.
class EngineRandom final : public IRandomNumberGenerator {
public:
    explicit EngineRandom(int seed = 1) { Seed(seed); }
    explicit EngineRandom(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    void Seed(std::uint32_t seed) override { Random::Global() = Random(seed); }
    float Next() override { return Random::Global().Value(); }
};

/// Marsaglia's xorshift128.
class Xor128 final : public IRandomNumberGenerator {
public:
    Xor128() = default;
    explicit Xor128(int seed) { Seed(seed); }
    explicit Xor128(std::string_view seed) { Seed(seed); }

    /// A state of zeros never changes, so the seed 0 gives the default state instead.
    void Seed(std::uint32_t seed) override;
    /// Seeds with the XOR of the text's UTF-16 units; an empty text is replaced by a random one.
    void Seed(std::string_view text) override;
    float Next() override;

    /// Every value is 0 from now until the next seeding.
    void Reset() { x_ = y_ = z_ = w_ = 0; }

private:
    std::uint32_t x_ = 3533701482;
    std::uint32_t y_ = 2193672641;
    std::uint32_t z_ = 3794971200;
    std::uint32_t w_ = 430339387;
};

/// xorshift128+.
class XorshiftPlus final : public IRandomNumberGenerator {
public:
    XorshiftPlus() = default;
    explicit XorshiftPlus(int seed) { Seed(seed); }
    explicit XorshiftPlus(std::string_view seed) { Seed(seed); }

    using IRandomNumberGenerator::Seed;
    /// Multiplies the present state by the seed, so seeding twice compounds.
    void Seed(std::uint32_t seed) override;
    float Next() override;

private:
    std::uint64_t a_ = 181353;
    std::uint64_t b_ = 7;
};

}  // namespace Tarvo
