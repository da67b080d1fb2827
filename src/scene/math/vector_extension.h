#pragma once

#include <cmath>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/rounding.h"
#include "engine/math/vector.h"

namespace Tarvo {

/// Which way Euler angles are converted between the two axis conventions.
// NOLINTNEXTLINE(readability-identifier-naming): its given name
enum class COORDINATE_SYSTEM { normal = 1, toTarvo = 11, toNormal = 12 };

/// What `Vector2Extension` and `Vector3Extension` have in common. A vector that holds angles
/// has the pitch in x, the yaw in y and the roll in z, in degrees.
namespace VectorExtension {

template <glm::length_t N>
using Vec = glm::vec<N, float>;

namespace Detail {

template <std::ranges::forward_range Vectors, class Combine>
auto Reduce(const Vectors& list, Combine combine) {
    if (std::ranges::empty(list)) throw std::out_of_range("The list of vectors is empty");
    auto result = *std::ranges::begin(list);
    for (const auto& item : list) result = combine(result, item);
    return result;
}

template <glm::length_t N>
std::span<const float> Components(const Vec<N>& v) {
    return {&v.x, N};
}

std::string PlainCode(std::span<const float> components, std::string_view separator);
std::string FixedCode(std::span<const float> components, int precision, std::string_view separator);
std::string IntegerCode(std::span<const int> components, std::string_view separator);
std::string CompactCode(std::span<const float> components, std::string_view separator,
                        bool zeroIsNull);

}  // namespace Detail

/// The least value of each component. Throws `std::out_of_range` for an empty list.
template <std::ranges::forward_range Vectors>
auto Min(const Vectors& list) {
    return Detail::Reduce(list, [](auto a, auto b) { return glm::min(a, b); });
}

/// The greatest value of each component. Throws `std::out_of_range` for an empty list.
template <std::ranges::forward_range Vectors>
auto Max(const Vectors& list) {
    return Detail::Reduce(list, [](auto a, auto b) { return glm::max(a, b); });
}

template <std::ranges::forward_range Vectors>
auto Sum(const Vectors& list) {
    std::ranges::range_value_t<Vectors> sum(0);
    for (const auto& item : list) sum += item;
    return sum;
}

/// The mean; its components are not numbers when the list is empty.
template <std::ranges::forward_range Vectors>
auto Avg(const Vectors& list) {
    return Sum(list) / static_cast<float>(std::ranges::distance(list));
}

template <glm::length_t N>
float DistanceSquared(Vec<N> a, Vec<N> b) {
    return glm::dot(b - a, b - a);
}

/// `threshold` is compared with the squared length.
template <glm::length_t N>
bool IsZero(Vec<N> v, float threshold = 0.001f) {
    return glm::dot(v, v) <= threshold;
}

/// Whether no pair of components differs by more than `threshold`.
template <glm::length_t N>
bool SafeEquals(Vec<N> a, Vec<N> b, float threshold = 0.001f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec<N>(threshold)));
}

/// Each component as the nearest integer, halves going to the even neighbour.
template <glm::length_t N>
glm::vec<N, int> ToIntegers(Vec<N> v) {
    glm::vec<N, int> rounded;
    for (int i = 0; i < N; ++i) rounded[i] = RoundToInt(v[i]);
    return rounded;
}

template <glm::length_t N>
Vec<N> ToRound(Vec<N> v) {
    return Vec<N>(ToIntegers(v));
}

/// Brings angles from -720 upwards into [0, 360).
template <glm::length_t N>
Vec<N> ToPositive(Vec<N> v) {
    for (int i = 0; i < N; ++i) v[i] = std::fmod(v[i] + 720, 360.0f);
    return v;
}

/// The yaw in whole degrees, in [0, 360).
template <glm::length_t N>
int To90Y(Vec<N> v) {
    return static_cast<int>((RoundToInt(v.y) + 720LL) % 360);
}

/// The yaw in quarter turns, 0 to 3.
template <glm::length_t N>
int ToDirIndex(Vec<N> v) {
    return RoundToInt(static_cast<float>(To90Y(v)) / 90) % 4;
}

/// The pure yaw of the nearest quarter turn.
template <glm::length_t N>
Quat To90(Vec<N> v) {
    return RotationFromEuler({0, 90 * ToDirIndex(v), 0});
}

// The text codes always use "." as the decimal mark; `StringExtension` reads them back.

/// The components with up to seven significant digits, such as "1.5,0,-2".
template <glm::length_t N>
std::string ToStringCode(Vec<N> v, std::string_view separator = ",") {
    return Detail::PlainCode(Detail::Components(v), separator);
}

/// The components rounded to `precision` decimals, without trailing zeros.
template <glm::length_t N>
std::string ToStringCode(Vec<N> v, int precision, std::string_view separator = ",") {
    return Detail::FixedCode(Detail::Components(v), precision, separator);
}

/// The components rounded to integers, each plus its `offset`.
template <glm::length_t N>
std::string ToStringCodeRound(Vec<N> v, glm::vec<N, int> offset, std::string_view separator = ",") {
    const auto moved = ToIntegers(v) + offset;
    return Detail::IntegerCode({&moved.x, N}, separator);
}

template <glm::length_t N>
std::string ToStringCodeRound(Vec<N> v, std::string_view separator = ",") {
    return ToStringCodeRound(v, glm::vec<N, int>(0), separator);
}

/// The components to three decimals. With `zeroIsNull` a zero is left out and the zero vector is
/// the empty text. Stored codes depend on the single-precision digits: 90 is "90.00001".
template <glm::length_t N>
std::string ToStringCodeCompact(Vec<N> v, std::string_view separator = ",",
                                bool zeroIsNull = true) {
    return Detail::CompactCode(Detail::Components(v), separator, zeroIsNull);
}

}  // namespace VectorExtension
}  // namespace Tarvo
