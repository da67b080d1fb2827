/*
 * Implements the 2D transforms by converting to glm matrices for products, determinants and
 * inverses, and back again. The struct names elements by row and column while glm stores columns,
 * so every such exchange goes through ToColumns and FromColumns.
 */
#include "scene/math/matrix3x3.h"

#include <cmath>
#include <stdexcept>

#include "core/text/format.h"
#include "core/text/globalization.h"
#include "core/text/number_text.h"

namespace Tarvo {
namespace {

// glm takes its nine values column by column, hence the transposed order of the arguments.
glm::mat3 ToColumns(const Matrix3x3& m) {
    return {m.m00, m.m10, m.m20, m.m01, m.m11, m.m21, m.m02, m.m12, m.m22};
}

Matrix3x3 FromColumns(const glm::mat3& m) {
    return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}

}  // namespace

Matrix3x3 Matrix3x3::CreateRotation(float rotation) {
    const float cosine = std::cos(glm::radians(rotation));
    const float sine = std::sin(glm::radians(rotation));
    return {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1};
}

Matrix3x3 Matrix3x3::CreateTRS(Vec2 translation, float rotation, Vec2 scale) {
    const float cosine = std::cos(glm::radians(rotation));
    const float sine = std::sin(glm::radians(rotation));
    // Each column is the image of an axis, scaled by its own factor: a rotation of 90 and a scale
    // of (2, 3) send (1, 0) to (0, 2).
    return FromColumns(
        {Vec3(cosine, sine, 0) * scale.x, Vec3(-sine, cosine, 0) * scale.y, Vec3(translation, 1)});
}

Matrix3x3 Matrix3x3::MultiplyMatrix3x3(const Matrix3x3& m1, const Matrix3x3& m2) {
    // With column vectors the right-hand factor acts first, so m1 must stand on the right.
    return FromColumns(ToColumns(m2) * ToColumns(m1));
}

Vec2 Matrix3x3::MultiplyVector2(const Matrix3x3& m1, Vec2 inVector) {
    // The third component 1 lets the translation take effect; the third component of the result is
    // dropped without dividing by it.
    return Vec2(ToColumns(m1) * Vec3(inVector, 1));
}

Vec3 Matrix3x3::MultiplyVector3(const Matrix3x3& m1, Vec3 inVector) {
    return {MultiplyVector2(m1, Vec2(inVector)), inVector.z};
}

float Matrix3x3::GetDeterminant() const {
    return glm::determinant(ToColumns(*this));
}

Matrix3x3 Matrix3x3::Invert() const {
    // The test is exact, so a tiny determinant passes and gives very large elements.
    if (GetDeterminant() == 0) throw std::domain_error("Can't invert matrix with determinant 0");
    return FromColumns(glm::inverse(ToColumns(*this)));
}

std::string Matrix3x3::ToString() const {
    // A text for people, in the game's culture.
    const auto text = [](float value) {
        return NumberText(value, {}, GlobalizationUtil::cultures().currentCulture);
    };
    return Format(
        "[Matrix3x3: det={9} m00={0}, m01={1}, m02={2}, m10={3}, m11={4}, m12={5}, m20={6}, "
        "m21={7}, m22={8}]",
        text(m00), text(m01), text(m02), text(m10), text(m11), text(m12), text(m20), text(m21),
        text(m22), text(GetDeterminant()));
}

}  // namespace Tarvo
