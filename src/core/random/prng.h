#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/random/generators.h"

namespace Tarvo {

/// Random functions over a generator of its own. A range includes both its bounds, takes them in
/// either order, and draws nothing when they are equal.
template <std::derived_from<IRandomNumberGenerator> T>
class PRNG {
public:
    static constexpr std::string_view AVAILABLE_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
        "`~!@#$%^&*()-_=+|[]{};:',./<>?";
    static constexpr std::string_view AVAILABLE_ALPHA_CHARS = AVAILABLE_CHARS.substr(0, 52);
    static constexpr std::string_view AVAILABLE_ALPHANUM_CHARS = AVAILABLE_CHARS.substr(0, 62);

    T rnd;

    explicit PRNG(T generator = T()) : rnd(std::move(generator)) {}

    float value() { return rnd.Next(); }

    int Range(int max) { return Range(0, max); }
    int Range(int min, int max) { return static_cast<int>(WholeRange(min, max)); }

    float Range(float max) { return Range(0.0F, max); }
    float Range(float min, float max) {
        if (min == max) return min;
        return std::min(min, max) + std::abs(max - min) * value();
    }

    /// From `min1` to `max1`, or from above `min2` to `max2`.
    int Range(int min1, int max1, int min2, int max2) {
        const Wide drawn = min1 + WholeRange(0, Wide{max1} + max2 - min1 - min2);
        return static_cast<int>(drawn > max1 ? drawn + min2 - max1 : drawn);
    }
    float Range(float min1, float max1, float min2, float max2) {
        const float drawn = Range(max1 - min1 + max2 - min2) + min1;
        return drawn > max1 ? drawn + (min2 - max1) : drawn;
    }

    bool RandomBool() { return Range(0, 1) == 1; }
    bool RandomBool(float chance) { return chance > 0 && chance >= value(); }

    /// 1 where `RandomBool` gives true, else -1.
    int RandomPN() { return RandomBool() ? 1 : -1; }
    int RandomPN(float chance) { return RandomBool(chance) ? 1 : -1; }

    /// One of the numbers. Throws `std::invalid_argument` when there is none.
    int Choice(std::span<const int> nums) {
        if (nums.empty()) throw std::invalid_argument("There is nothing to choose from");
        return nums[WholeRange(0, std::ssize(nums) - 1)];
    }

    /// An index, by its weight; `max` is the sum of the weights. The draw includes `max` itself,
    /// which goes to the last index with a weight. Throws `std::invalid_argument` when none has.
    int Choice(std::span<const int> weight, int max) {
        Wide rest = Range(max);
        std::optional<int> chosen;
        for (int i = 0; i < std::ssize(weight) && (rest >= 0 || !chosen); ++i) {
            if (weight[i] <= 0) continue;
            chosen = i;
            rest -= weight[i];
        }
        if (!chosen) throw std::invalid_argument("There is nothing to choose from");
        return *chosen;
    }

    template <class List>
    List& Shuffle(List& list) {
        const auto first = std::begin(list);
        const Wide last = std::ssize(list) - 1;
        for (Wide i = 0; i < last; ++i) std::iter_swap(first + i, first + WholeRange(i, last));
        return list;
    }

    std::string RandomString(int length) {
        std::string text(std::max(length, 0), ' ');
        for (char& c : text) c = AVAILABLE_CHARS[WholeRange(0, std::ssize(AVAILABLE_CHARS) - 1)];
        return text;
    }

    /// Densest at `mode`, which is the middle unless given.
    float Triangular(float low = 0, float high = 1, std::optional<float> mode = std::nullopt) {
        const float u = value();
        const float peak = mode && high != low ? (*mode - low) / (high - low) : 0.5F;
        if (u > peak) return high + (low - high) * std::sqrt((1 - u) * (1 - peak));
        return low + (high - low) * std::sqrt(u * peak);
    }

    /// A normal sample. They are made in pairs, so every second call draws nothing.
    float Gauss(float mu, float sigma) {
        if (gaussNext_) return *std::exchange(gaussNext_, std::nullopt) * sigma + mu;
        const float angle = value() * 2 * std::numbers::pi_v<float>;
        const float radius = std::sqrt(-2 * std::log(1 - value()));
        gaussNext_ = radius * std::sin(angle);
        return radius * std::cos(angle) * sigma + mu;
    }

private:
    using Wide = std::int64_t;

    Wide WholeRange(Wide min, Wide max) {
        if (min == max) return min;
        const auto [low, high] = std::minmax(min, max);
        const float drawn = value() * static_cast<float>(high - low + 1) + static_cast<float>(low);
        return std::clamp(static_cast<Wide>(std::floor(drawn)), low, high);
    }

    std::optional<float> gaussNext_;
};

}  // namespace Tarvo
