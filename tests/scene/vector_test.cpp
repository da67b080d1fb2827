/*
 * Compares vector, rotation, text and colour helpers with literal results, without a scene or a
 * running engine. Text codes are first checked against fixed strings, then random values are
 * written and parsed back, so a writer and its parser have to change together.
 */
#include <climits>
#include <cmath>
#include <list>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/text/format_error.h"
#include "scene/math/color_util.h"
#include "scene/math/quaternion_extension.h"
#include "scene/math/string_extension.h"
#include "scene/math/vector2_extension.h"
#include "scene/math/vector3_extension.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
namespace V2 = Vector2Extension;
namespace V3 = Vector3Extension;
namespace Rotations = QuaternionExtension;
namespace Text = StringExtension;

Quat Yaw(float degrees) {
    return RotationFromEuler({0, degrees, 0});
}

TEST(Vectors, CollectionsAreCombinedComponentByComponent) {
    const std::vector<Vec3> points{{1, 5, 0}, {3, 2, -1}};
    EXPECT_EQ(V3::Min(points), Vec3(1, 2, -1));
    EXPECT_EQ(V2::Max(std::list<Vec2i>{{1, 5}, {3, 2}}), Vec2i(3, 5));
    EXPECT_EQ(V3::Avg(points), Vec3(2, 3.5, -0.5));

    const std::vector<Vec3> none;
    EXPECT_EQ(V3::Sum(none), Vec3(0));
    EXPECT_TRUE(std::isnan(V3::Avg(none).x));
    EXPECT_THROW(V3::Min(none), std::out_of_range);
    EXPECT_EQ(V3::Vector3IntPositiveInfinity, Vec3i(INT_MAX));
    EXPECT_EQ(V2::Vector2IntPositiveInfinity, Vec2i(INT_MAX));
}

TEST(Vectors, TolerancesIncludeTheirLimit) {
    EXPECT_TRUE(V3::SafeEquals(Vec3(0), Vec3(0.001f, 0, 0)));
    EXPECT_FALSE(V3::SafeEquals(Vec3(0), Vec3(0, 0, 0.0011f)));
    // 0.03 squared is 0.0009 and 0.032 squared is 0.001024, so this limit fits a squared length of
    // 0.001, unlike the 0.001 per component above.
    EXPECT_TRUE(V3::IsZero(Vec3(0.03f, 0, 0)));
    EXPECT_FALSE(V3::IsZero(Vec3(0.032f, 0, 0)));
}

TEST(Vectors, YawsSnapWithHalvesGoingToTheEvenQuarter) {
    // The results fit rounding to whole degrees first and then to the even quarter: 45.4 becomes
    // 45, half a quarter, and goes to 0, while 45.6 becomes 46 and goes to 1. 135 is 1.5 quarters
    // and 225 is 2.5, so both go to 2; 315 goes to 4, which wraps to 0.
    const std::pair<float, int> cases[] = {{0, 0},   {45, 0},  {45.4f, 0}, {45.6f, 1}, {90, 1},
                                           {135, 2}, {225, 2}, {315, 0},   {359, 0},   {-90, 3}};
    for (const auto& [yaw, index] : cases) {
        EXPECT_EQ(V3::ToDirIndex(Vec3(0, yaw, 0)), index) << yaw;
        EXPECT_EQ(V2::ToDirIndex(Vec2(90, yaw)), index) << yaw;
    }
    EXPECT_EQ(V3::To90Y(Vec3(0, -90.5f, 0)), 270);
    EXPECT_EQ(V3::ToPositive(Vec3(-30, 400, 720)), Vec3(330, 40, 0));
    // The direction runs from the second point to the first: (0, 0, 3) has index 0 and (-1, 0, 0)
    // index 3. A diagonal has no index and gives -1.
    EXPECT_EQ(V3::ToDirIndex({1, 0, 5}, {1, 0, 2}), 0);
    EXPECT_EQ(V3::ToDirIndex({0, 0, 2}, {1, 0, 2}), 3);
    EXPECT_EQ(V3::ToDirIndex({0, 0, 0}, {1, 0, 1}), -1);
    EXPECT_TRUE(
        V3::SafeEquals(V3::LookRotationY({0, 3, 0}, {5, 6, 7}, {1, 0, 0}), Vec3(5, 270, 7)));
}

TEST(Rotations, EqualTheirNegationAndMirrorImageByMagnitudesOnly) {
    EXPECT_TRUE(Rotations::SafeEquals(Yaw(90), -Yaw(90)));
    EXPECT_FALSE(Rotations::SafeEquals(Yaw(90), -Yaw(90), 0.001f, false));
    // Opposite quarter turns differ only in the sign of one component, so the default comparison
    // takes them as equal; passing false makes signs count.
    EXPECT_TRUE(Rotations::SafeEquals(Yaw(90), Yaw(-90)));
    EXPECT_FALSE(Rotations::SafeEquals(Yaw(90), Yaw(-90), 0.001f, false));
    EXPECT_FALSE(Rotations::SafeEquals(Yaw(90), Yaw(80)));
    EXPECT_TRUE(Rotations::SafeEquals(Rotations::To90(Yaw(100)), Yaw(90)));
    EXPECT_TRUE(Rotations::SafeEquals(
        Rotations::ToQuaternion(RotationFromEuler({10, 20, 0}), COORDINATE_SYSTEM::toTarvo),
        RotationFromEuler({-10, 200, 0})));
}

TEST(TextCodes, KeepTheirDigits) {
    // Plain codes carry seven significant digits. Rounded ones send halves to the even number
    // before adding the offset: 2.5 becomes 2, then -1 with -3. Compact codes leave a component
    // near zero blank but keep its separator, and shrink a yaw of whole quarters to one digit, 180
    // degrees to 2.
    const std::pair<std::string, const char*> cases[] = {
        {V3::ToStringCode(Vec3(1.5, 0, -2)), "1.5,0,-2"},
        {V3::ToStringCode(Vec3(1.0f / 3, 1e-5f, 12345678), ";"), "0.3333333;1E-05;1.234568E+07"},
        {V2::ToStringCode(Vec2(1.256f, 2), 2), "1.26,2"},
        {V3::ToStringCodeRound(Vec3(1.5, 2.5, -0.5)), "2,2,0"},
        {V2::ToStringCodeRound(Vec2(1.5, 2.5), Vec2i(1, -3)), "3,-1"},
        {V3::ToStringCodeCompact(Vec3(0.0005f, 0, 0)), ""},
        {V3::ToStringCodeCompact(Vec3(0), ",", false), "0,0,0"},
        {V3::ToStringCodeCompact(Vec3(1.23456f, 0, -0.0004f)), "1.235,,"},
        {V2::ToStringCodeCompact(Vec2(720, 90)), "720.0001,90.00001"},
        {Rotations::ToStringCodeCompact(Quat{}), ""},
        {Rotations::ToStringCodeCompact(Yaw(90.0004f)), "1"},
        {Rotations::ToStringCodeCompact(Yaw(180)), "2"},
        {Rotations::ToStringCodeCompact(Yaw(-90)), "3"},
        {Rotations::ToStringCodeCompact(Yaw(135.5f)), ",135.5,"},
        {Rotations::ToStringCodeCompact(Yaw(90.001f)), ",90.00101,"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(TextCodes, ADefaultNeverLeaksIntoALaterParse) {
    EXPECT_EQ(Text::ToVector3("1", {7, 7, 7}), Vec3(1, 7, 7));
    // A single digit without a default is read as quarters of yaw, the short form rotations are
    // written in: 1 is 90 degrees.
    EXPECT_EQ(Text::ToVector3("1"), Vec3(0, 90, 0));
    EXPECT_EQ(Text::ToVector3("4,5", {0, 0, 9}), Vec3(4, 5, 9));
    // The same text as the line before with another default; had the parser kept the filled-in
    // result, z would be 9 here.
    EXPECT_EQ(Text::ToVector3("4,5", {1, 1, 1}), Vec3(4, 5, 1));
    EXPECT_EQ(Text::ToVector3("1,,3,x"), Vec3(1, 0, 3));
    EXPECT_EQ(Text::ToVector2("5"), Vec2(5, 0));
    EXPECT_THROW(Text::ToVector2("1,x"), FormatError);
}

TEST(TextCodes, RandomValuesSurviveARoundTrip) {
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> angle(-360, 360);
    for (int i = 0; i < 500; ++i) {
        const Vec3 v{angle(generator), angle(generator), angle(generator)};
        EXPECT_TRUE(V3::SafeEquals(Text::ToVector3(V3::ToStringCode(v)), v, 0.0001f));
        EXPECT_TRUE(V3::SafeEquals(Text::ToVector3(V3::ToStringCodeCompact(v)), v));
        const Quat r = RotationFromEuler(v);
        EXPECT_TRUE(
            Rotations::SafeEquals(Text::ToQuaternion(Rotations::ToStringCodeCompact(r)), r));

        const Color color = Color::Hex(generator() & 0xFFFFFF);
        EXPECT_EQ(Text::ToColor(ColorExtension::ToHex(color)), color);
        // Compared as hex digits, since the trip through HSL may change the last bits of a float.
        EXPECT_EQ(ColorExtension::ToHex(ColorUtil::HSLToRGB(ColorUtil::RGBToHSL(color))),
                  ColorExtension::ToHex(color));
    }
}

TEST(TextCodes, ListsAndSlices) {
    EXPECT_THAT(Text::ToIntArray("12, -3"), ElementsAre(12, -3));
    EXPECT_THAT(Text::ToIntArray("12"), ElementsAre(1, 2));
    EXPECT_THAT(Text::ToFloatArray("1.5,2e1"), ElementsAre(1.5f, 20));
    EXPECT_THROW(Text::ToFloatArray("1,"), FormatError);
    EXPECT_EQ(Text::Left("abcdef", -2), "ab");
    // INT_MIN has no positive counterpart in an int, so a negative count cannot simply be negated.
    EXPECT_EQ(Text::Right("abc", INT_MIN), "abc");
    EXPECT_EQ(Text::Left("é🍅x", 2), "é");
    // Counts fit UTF-16 units, where the tomato takes two and x one. In Left above, a count of 2
    // would cut the tomato in half, so it is left out whole.
    EXPECT_EQ(Text::Right("é🍅x", 3), "🍅x");
    EXPECT_EQ(Text::Reverse("é🍅x"), "x🍅é");
    EXPECT_EQ(Text::EnsureNotStartWith("ab_ab_x", "ab_"), "ab_x");
}

TEST(Colors, ConvertBetweenTheirForms) {
    // Green minus blue is -0.5 of the spread, so the hue is -30 degrees, brought into range as
    // 330.
    EXPECT_EQ(ColorUtil::RGBToHSL({1, 0, 0.5f}), Vec3(330, 1, 0.5));
    EXPECT_EQ(ColorUtil::RGBToHSL({0.5f, 0.5f, 0.5f}), Vec3(0, 0, 0.5));
    EXPECT_EQ(ColorUtil::HSLToRGB(-INFINITY, 0, 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(ColorExtension::ToHex({2, 0.5f, -1}), "#FF8000");
    EXPECT_EQ(ColorUtil::MixColor(Colors::WHITE, Colors::CLEAR, 0.25f), Colors::WHITE * 0.25f);
    // The amount is subtracted from each colour channel and stops at zero; alpha is kept.
    EXPECT_EQ(ColorExtension::Darken({0.1f, 0.5f, 1, 1}, 0.25f), (Color{0, 0.25f, 0.75f, 1}));
    EXPECT_EQ(Text::ToColor("#f000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Text::ToColor("Yellow"), (Color{1, 1, 0, 1}));
    for (const char* bad : {"", "#", "#12345", "#GG0000", "#-12", "ff0000"}) {
        EXPECT_EQ(Text::ToColor(bad), Colors::CLEAR) << bad;
    }
}

}  // namespace
}  // namespace Tarvo
