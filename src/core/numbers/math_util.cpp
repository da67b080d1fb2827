/*
 * Stateless helpers for headings, angles, rounding, jumps and the normal distribution, so calls
 * may come in any order. The direction functions share one numbering of four headings and answer
 * an unknown index with a neutral result. The test for an arc rests on a signed turn that wraps at
 * half a circle. The inverse normal first rejects bad arguments and settles the two infinite ends,
 * then hands what is left to a quantile that picks one of three fitted ratios by distance from the
 * middle.
 */
#include "core/numbers/math_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarvo::MathUtil {
namespace {

/// A ratio of two polynomials, their coefficients from the highest power down.
struct Rational {
    std::array<float, 8> numerator;
    std::array<float, 8> denominator;

    // Horner's scheme: each round multiplies the sum so far by `x` and adds the next coefficient,
    // which is why the highest power must come first.
    float operator()(float x) const {
        float above = 0;
        float below = 0;
        for (const float coefficient : numerator) above = above * x + coefficient;
        for (const float coefficient : denominator) below = below * x + coefficient;
        return above / below;
    }
};

/// Wichura's algorithm AS 241.
float StandardNormalQuantile(float p) {
    static constexpr Rational CENTER{{2509.0809287f, 33430.575584f, 67265.770927f, 45921.953932f,
                                      13731.693766f, 1971.5909503f, 133.14166789f, 3.3871328728f},
                                     {5226.4952789f, 28729.085736f, 39307.895800f, 21213.794302f,
                                      5394.1960214f, 687.18700749f, 42.313330702f, 1}};
    static constexpr Rational TAIL{
        {7.7454501428e-4f, 0.022723844989f, 0.24178072518f, 1.2704582525f, 3.6478483248f,
         5.7694972215f, 4.6303378462f, 1.4234371107f},
        {1.0507500716e-9f, 5.4759380850e-4f, 0.015198666564f, 0.14810397643f, 0.68976733499f,
         1.6763848302f, 2.0531916266f, 1}};
    static constexpr Rational FAR_TAIL{
        {2.0103343993e-7f, 2.7115555687e-5f, 0.0012426609474f, 0.026532189527f, 0.29656057183f,
         1.7848265399f, 5.4637849112f, 6.6579046435f},
        {2.0442631034e-15f, 1.4215117583e-7f, 1.8463183175e-5f, 7.8686913115e-4f, 0.014875361291f,
         0.13692988092f, 0.59983220656f, 1}};

    const float q = p - 0.5f;
    // Covers `p` from 0.075 to 0.925. 0.180625 is 0.425 squared, so the argument falls from
    // 0.180625 in the middle to 0 at the edges.
    if (std::abs(q) <= 0.425f) return q * CENTER(0.180625f - q * q);
    // Works on the smaller tail and lets the sign of `q` pick the side: 0.01 gives `r` of about
    // 2.15 and a result near -2.33. A `p` of 0 or 1 would make `r` infinite, so the caller must
    // settle those first.
    const float r = std::sqrt(-std::log(std::min(p, 1 - p)));
    return std::copysign(r <= 5 ? TAIL(r - 1.6f) : FAR_TAIL(r - 5), q);
}

/// The turn from `from` to `to`, in -180 to 180.
float SignedTurn(float from, float to) {
    // `fmod` keeps the sign of its dividend, hence the second round after adding 360. From 350 to
    // 10: -160, then 200, then 20. An exact half turn comes out as -180.
    return std::fmod(std::fmod(to - from + 180, 360.0f) + 360, 360.0f) - 180;
}

}  // namespace

int AddDirectionIndex(int currDir, int offset) {
    // The 8 keeps the dividend from going negative for sums down to -8: index 0 with offset -1
    // gives 7 % 4 = 3.
    return (currDir + offset + 8) % 4;
}

Vec3 MoveByDirectionIndex(int currDir, float dist) {
    switch (currDir) {
        case 0: return {0, 0, -dist};
        case 1: return {-dist, 0, 0};
        case 2: return {0, 0, dist};
        case 3: return {dist, 0, 0};
        default: return {};
    }
}

Vec3 MoveByDirectionIndex(int currDir, Vec3 from, float dist) {
    return from + MoveByDirectionIndex(currDir, dist);
}

// The comparisons are strict, so a position level with the target is not past it yet.
bool IsPast(int dirIndex, Vec3 pos, Vec3 target) {
    switch (dirIndex) {
        case 0: return pos.z < target.z;
        case 1: return pos.x < target.x;
        case 2: return pos.z > target.z;
        case 3: return pos.x > target.x;
        default: return false;
    }
}

Vec3 CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
    const float radians = glm::radians(deg);
    return {std::cos(radians) * radius + cx, std::sin(radians) * radius + cy, 0};
}

float ToPositiveAngle(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // Tells the whole turns apart: 360 stays 360, while 0 and -360 give 0. Other angles wrap, such
    // as -90 to 270.
    if (rest == 0) return angle > 0 ? 360 : 0;
    return rest < 0 ? rest + 360 : rest;
}

float AngleY(Vec3 a, Vec3 b) {
    const Vec3 raised{a.x, b.y, a.z};
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(raised, raised));
    // Avoids dividing by zero when either vector has no length.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly beyond 1, where `acos` would give NaN; hence the
    // clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, raised) / lengths, -1.0f, 1.0f)));
}

float BetweeenAngle(float a, float b) {
    const float difference = std::abs(a - b);
    // Takes the shorter way round: 350 and 10 differ by 340, which gives 20. The angles must be at
    // most 360 apart.
    return std::min(difference, 360 - difference);
}

bool IsAngleBetween(float x, float a, float b) {
    const float toA = SignedTurn(x, a);
    const float toB = SignedTurn(x, b);
    // Opposite signs put `x` between the two, and the limit of 180 rules out the far side. For the
    // arc 350 to 20, 0 gives -10 and 20 and passes; 180 gives 170 and -160, which are 330 apart,
    // and fails.
    return toA * toB < 0 && std::abs(toA - toB) < 180;
}

float RoundToNearest(float v, float roundToNearest) {
    return std::nearbyint(v / roundToNearest) * roundToNearest;
}

bool IsSame(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

bool IsSame(Vec3 a, Vec3 b, float threshold) {
    return IsSame(a.x, b.x, threshold) && IsSame(a.y, b.y, threshold) &&
           IsSame(a.z, b.z, threshold);
}

float CalcJumpDistance(float velocityX, float velocityY, float gravity) {
    const float rise = velocityY / gravity;
    const float height = velocityY * rise - gravity * rise * rise / 2;
    // Time up plus time down from the peak, times the horizontal speed. Speeds 3 and 10 with
    // gravity 10 rise for 1 to a height of 5, fall for 1 and cover 6.
    return (rise + std::sqrt(2 * height / gravity)) * velocityX;
}

std::vector<Vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                    Vec3 initialPos) {
    std::vector<Vec3> points;
    for (int i = 0; i < length; ++i) {
        // Spreads the points from 0 to 1 with both ends included; the lower limit of 1 prevents 0
        // / 0 for a single point.
        const float time = static_cast<float>(i) / static_cast<float>(std::max(length - 1, 1));
        points.push_back(initialPos +
                         Vec3(velocityX * time, velocityY * time - gravity * time * time / 2, 0));
    }
    return points;
}

float StdDev(float variance) {
    return std::sqrt(variance);
}

float NormsInv(float p, float mu, float sigma) {
    if (p < 0 || p > 1) {
        throw std::invalid_argument("The probality p must be bigger than 0 and smaller than 1");
    }
    if (sigma < 0) throw std::invalid_argument("The standard deviation sigma must be positive");
    // The ends return before the quantile, whose logarithm has no finite value there; `mu` and
    // `sigma` do not matter to them.
    if (p == 0) return -std::numeric_limits<float>::infinity();
    if (p == 1) return std::numeric_limits<float>::infinity();
    return StandardNormalQuantile(p) * sigma + mu;
}

}  // namespace Tarvo::MathUtil
