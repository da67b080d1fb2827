#pragma once

#include <string>

#include "engine/math/vector.h"

namespace Tarvo {

/// A 2D affine transform of column vectors; `mRC` is row R, column C. Angles are degrees,
/// counter-clockwise.
struct Matrix3x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;
    float m20 = 0, m21 = 0, m22 = 0;

    static constexpr Matrix3x3 identity() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }
    // Each factory writes only its own elements, so that an infinite argument leaves the others
    // at an exact 0.
    static constexpr Matrix3x3 CreateTranslation(Vec2 translation) {
        return {1, 0, translation.x, 0, 1, translation.y, 0, 0, 1};
    }
    static Matrix3x3 CreateRotation(float rotation);
    static constexpr Matrix3x3 CreateScale(Vec2 scale) {
        return {scale.x, 0, 0, 0, scale.y, 0, 0, 0, 1};
    }

    /// Scales, then rotates, then translates.
    static Matrix3x3 CreateTRS(Vec2 translation, float rotation, Vec2 scale);

    /// Transforms by `m1` first and then by `m2`: the reverse of the mathematical notation.
    static Matrix3x3 MultiplyMatrix3x3(const Matrix3x3& m1, const Matrix3x3& m2);
    static Vec2 MultiplyVector2(const Matrix3x3& m1, Vec2 inVector);

    /// Leaves z as it is.
    static Vec3 MultiplyVector3(const Matrix3x3& m1, Vec3 inVector);

    float GetDeterminant() const;

    /// Throws `std::domain_error` when the determinant is exactly 0.
    Matrix3x3 Invert() const;

    Matrix3x3 Transpose() const { return {m00, m10, m20, m01, m11, m21, m02, m12, m22}; }
    std::string ToString() const;

    friend Matrix3x3 operator*(const Matrix3x3& m1, const Matrix3x3& m2) {
        return MultiplyMatrix3x3(m1, m2);
    }
    friend Vec2 operator*(const Matrix3x3& m, Vec2 v) { return MultiplyVector2(m, v); }
    friend Vec3 operator*(const Matrix3x3& m, Vec3 v) { return MultiplyVector3(m, v); }
    friend bool operator==(const Matrix3x3&, const Matrix3x3&) = default;
};

}  // namespace Tarvo
