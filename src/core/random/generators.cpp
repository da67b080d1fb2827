/*
 * Turns seeds into generator states, and those into floats in [0, 1). A text is first reduced to a
 * 32-bit number and handed to the numeric `Seed`. Each `Next` steps its state, scales the integer
 * it gets by a power of two and caps the result through `BelowOne`.
 */
#include "core/random/generators.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/text/unicode.h"

namespace Tarvo {
namespace {

float BelowOne(double fraction) {
    constexpr float LAST_BELOW_ONE = 1 - 0x1p-24F;
    return std::min(static_cast<float>(fraction), LAST_BELOW_ONE);
}

}  // namespace

void IRandomNumberGenerator::Seed(std::string_view text) {
    std::array<unsigned char, 20> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha1(), nullptr) != 1) {
        throw std::runtime_error("The system's cryptography library offers no SHA-1");
    }
    std::uint32_t seed = 0;
    // Lowest byte first on every machine: 01 02 03 04 gives 0x04030201.
    for (int i = 0; i < 4; ++i) seed |= std::uint32_t{digest[i]} << (8 * i);
    Seed(seed);
}

float MersenneTwister::Next() {
    return BelowOne(static_cast<double>(twister_()) * 0x1p-32);
}

void Xor128::Seed(std::uint32_t seed) {
    constexpr int WARM_UP_STEPS = 64;
    if (seed == 0) {
        *this = {};
        return;
    }
    // Clears what earlier draws left in the other words, so that equal seeds give equal sequences.
    Reset();
    x_ = seed;
    for (int i = 0; i < WARM_UP_STEPS; ++i) Next();
}

void Xor128::Seed(std::string_view text) {
    constexpr int STAND_IN_LETTERS = 8;
    std::uint32_t seed = 0;
    // Equal units cancel: "aa" gives 0 and so the default state, and "ab" and "ba" share a seed.
    for (const char16_t unit : Unicode::ToUtf16(text)) seed ^= unit;
    if (text.empty()) {
        for (int i = 0; i < STAND_IN_LETTERS; ++i) seed ^= Random::Global().Range('A', 'Z' + 1);
    }
    Seed(seed);
}

float Xor128::Next() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ ^= (w_ >> 19) ^ t ^ (t >> 8);
    return BelowOne(w_ * 0x1p-32);
}

void XorshiftPlus::Seed(std::uint32_t seed) {
    // The seed 0 counts as 1, because a factor of 0 would wipe the state.
    a_ *= std::max(seed, 1U);
    b_ *= std::max(seed, 1U);
    // Even seeds in a row shift every bit out, and a state of zeros never changes.
    if (a_ == 0 && b_ == 0) *this = {};
}

float XorshiftPlus::Next() {
    const std::uint64_t s1 = a_ ^ (a_ << 23);
    a_ = b_;
    b_ = s1 ^ a_ ^ (s1 >> 17) ^ (a_ >> 26);
    return BelowOne(static_cast<double>(b_ + a_) * 0x1p-64);
}

}  // namespace Tarvo
