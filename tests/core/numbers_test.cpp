/*
 * Checks random draws, angles, rounding, the shortening of big numbers, big-integer arithmetic and
 * a wrapper for numbers of differing types. Random results are tested by tallying many draws, or
 * by comparing the engine's generator with a copy that made no draws. Tests that write numbers
 * depend on the current culture, which is shared state and is set before the formatting calls.
 * Expected values often sit right at a limit, where rounding or overflow would show.
 */
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "core/numbers/big_integer.h"
#include "core/numbers/math_util.h"
#include "core/numbers/numeric_extension.h"
#include "core/numbers/numeric_type.h"
#include "core/text/globalization.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace NumericExtension;
using testing::ElementsAre;
using testing::Key;

/// The draws come from the engine's generators.
using MathUtilChance = EngineTest;
/// Numbers are written in the culture of the game.
using NumericExtensionTest = EngineTest;

constexpr int DRAWS = 12000;

// The map is sorted by outcome, so ElementsAre with Key checks the exact set of values drawn: a
// missing value fails as well as an extra one.
template <class Draw>
std::map<int, int> Tally(Draw draw) {
    std::map<int, int> counts;
    for (int i = 0; i < DRAWS; ++i) ++counts[draw()];
    return counts;
}

TEST_F(MathUtilChance, RangesIncludeBothEnds) {
    // The ends may be given in the wrong order.
    EXPECT_THAT(Tally([] { return MathUtil::RandomRange(1, -1); }),
                ElementsAre(Key(-1), Key(0), Key(1)));
    EXPECT_THAT(Tally([] { return MathUtil::RandomRange(0, 2, 10, 12); }),
                ElementsAre(Key(0), Key(1), Key(2), Key(11), Key(12)));
    // Including the upper end must not be done by adding 1 to it, which would overflow here.
    EXPECT_THAT(Tally([] { return MathUtil::RandomRange(INT_MAX - 1, INT_MAX); }),
                ElementsAre(Key(INT_MAX - 1), Key(INT_MAX)));
}

TEST_F(MathUtilChance, CertainOutcomesAndListPicksLeaveItsGeneratorAlone) {
    // A copy, not a reference: the two generators agree on their next number just as long as the
    // framework's own has made no further draw.
    Random untouched = Random::Framework();
    EXPECT_EQ(MathUtil::RandomRange(5, 5), 5);
    EXPECT_FALSE(MathUtil::RandomBool(0));
    ListExtension::Choice(std::array{1, 2});
    EXPECT_EQ(Random::Framework().Next(), untouched.Next());

    // A chance that is no number is no certainty: it takes its draw and never comes true.
    EXPECT_FALSE(MathUtil::RandomBool(NAN));
    // Makes the copy take the same single draw, so that both are in step again.
    untouched.Next();
    EXPECT_EQ(Random::Framework().Next(), untouched.Next());
}

TEST_F(MathUtilChance, TheWeightedChoiceFavorsTheLastWeightByOne) {
    // The draw runs from 0 to the total of 5 inclusive, six outcomes for five units of weight.
    // Index 0 gets two of them and index 2 the other four; the zero weights get none.
    const auto counts = Tally([] { return MathUtil::RandomChoice(std::array{2, 0, 3, 0}, 5); });
    ASSERT_THAT(counts, ElementsAre(Key(0), Key(2)));
    // About 4000 are expected with a standard deviation near 52, so a margin of 200 rarely fails
    // by chance.
    EXPECT_NEAR(counts.at(0), DRAWS * 2.0 / 6, 200);
    EXPECT_THROW(MathUtil::RandomChoice(std::array{0, 0}, 0), std::out_of_range);
}

TEST(MathUtil, Angles) {
    EXPECT_EQ(MathUtil::ToPositiveAngle(-30), 330);
    // The result may be 0 or 360: a positive full turn stays 360, while -360 becomes 0.
    EXPECT_EQ(MathUtil::ToPositiveAngle(720), 360);
    EXPECT_EQ(MathUtil::ToPositiveAngle(-360), 0);
    EXPECT_LE(MathUtil::ToPositiveAngle(1e30F), 360);
    EXPECT_TRUE(std::isnan(MathUtil::ToPositiveAngle(INFINITY)));
    EXPECT_EQ(MathUtil::BetweeenAngle(10, 350), 20);
    // The range runs upwards from 350 through 0 to 10, and its end does not belong to it.
    EXPECT_TRUE(MathUtil::IsAngleBetween(0, 350, 10));
    EXPECT_FALSE(MathUtil::IsAngleBetween(10, 350, 10));
    EXPECT_FALSE(MathUtil::IsAngleBetween(180, 350, 10));
    // The vectors are directions, not points, and height is ignored: (1, 0) and (9, 9) are 45
    // degrees apart.
    EXPECT_NEAR(MathUtil::AngleY({1, 0, 0}, {9, 1, 9}), 45, 1e-3);
    EXPECT_EQ(MathUtil::AddDirectionIndex(0, -1), 3);
    EXPECT_TRUE(MathUtil::IsPast(1, {-1, 0, 5}, {}));
    EXPECT_TRUE(MathUtil::IsPast(0, {INFINITY, 0, -1}, {}));
    EXPECT_TRUE(MathUtil::IsPast(3, {2, -INFINITY, 0}, {1, 0, 0}));
}

TEST_F(MathUtilChance, SeriesAndDistributions) {
    EXPECT_EQ(MathUtil::SeedRandomRange(0, 9), 4);
    // A tie goes to the even multiple: 2.5 gives 2, and 7.5 / 5 = 1.5 gives 2, which is 10.
    EXPECT_EQ(MathUtil::RoundToNearest(2.5F, 1), 2);
    EXPECT_EQ(MathUtil::RoundToNearest(7.5F, 5), 10);
    // On the rising side the result is the root of 0.125 * 4 * 2, which is 1.
    EXPECT_FLOAT_EQ(MathUtil::Triangular(0.125F, 0, 4, 2), 1);
    EXPECT_FLOAT_EQ(MathUtil::CalcJumpDistance(3, 10, 10), 6);
    EXPECT_EQ(MathUtil::NormsInv(0.5F, 10, 2), 10);
    for (const float p : {1e-20F, 1e-6F, 0.025F, 0.1F, 0.7F, 0.975F}) {
        const double quantile = MathUtil::NormsInv(p, 0, 1);
        // erfc turns the quantile back into a probability. Dividing by p makes the error relative;
        // an absolute one would say nothing at 1e-20.
        EXPECT_NEAR(std::erfc(-quantile / std::sqrt(2.0)) / 2 / p, 1, 1e-4) << p;
    }
    EXPECT_THROW(MathUtil::NormsInv(2, 0, 1), std::invalid_argument);
}

TEST(NumericExtension, RoundsAndMaps) {
    EXPECT_FALSE(SafeEquals(1.0F, 1.001F));
    // 5 maps to 2.5 and 7 to 3.5; both ties go to the even number.
    EXPECT_EQ(MapRange(5, 0, 10, 0, 5), 2);
    EXPECT_EQ(MapRange(7, 0, 10, 0, 5), 4);
    // -5 goes towards zero to -3, not to the nearer -6, and a step of 0 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(RoundTo(-5, 3), -3);
    EXPECT_EQ(RoundTo(7, 0), 0);
}

TEST_F(NumericExtensionTest, ShortensBigNumbers) {
    // Numbers below a million are written in full. Above that, three digits follow the mark, and
    // rounding can carry into the next unit: 999999999 becomes "1,000B".
    const std::pair<BigInteger, const char*> cases[] = {{-1234567, "-1,234,567"},
                                                        {999999, "999,999"},
                                                        {1000000, "1,000M"},
                                                        {1234567, "1,235M"},
                                                        {999500000, "999,500M"},
                                                        {999999999, "1,000B"},
                                                        {2 * PowerOfTen(15), "2,000aa"},
                                                        {PowerOfTen(248), "100,000cz"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber(number), text);
    // The last suffix, "cz", stands for 10^246 and covers up to three digits before the mark;
    // 10^249 would need a fourth.
    EXPECT_THROW(FormatNumber(PowerOfTen(249)), std::out_of_range);
}

TEST_F(NumericExtensionTest, TheUsersMarksSurviveFixingTheSeparator) {
    GlobalizationUtil::cultures().currentCulture = Culture::FromName("de_DE");
    GlobalizationUtil::FixNumberDecimalSeparator();
    EXPECT_EQ(GlobalizationUtil::cultures().currentCulture.decimalSeparator, ".");
    // The current culture now has "." for decimals, yet this call still writes the German comma.
    EXPECT_EQ(GlobalizationExtension::ToStringC(1234, "N1"), "1.234,0");
    EXPECT_EQ(FormatNumber(BigInteger(1234567)), "1.235M");
    EXPECT_EQ(GlobalizationExtension::ToStringIC(3.14159F, 2), "3.14");

    GlobalizationUtil::cultures().currentCulture = Culture::FromName("fr_FR");
    GlobalizationUtil::FixNumberDecimalSeparator();
    EXPECT_EQ(FormatNumber(BigInteger(1234567)), "1.235M");
}

TEST(NumericExtension, BigIntegerArithmetic) {
    // Neither operand fits a double, but their quotient does, so they cannot be converted before
    // dividing.
    EXPECT_DOUBLE_EQ(DivideAndReturnDouble(3 * PowerOfTen(400), -2 * PowerOfTen(399)), -15);
    EXPECT_EQ(DivideAndReturnDouble(PowerOfTen(400), 1), INFINITY);
    EXPECT_FALSE(SafeCastToDouble(-PowerOfTen(309)));
    // Non-negative numbers count their significant bits, with 1 for zero. Negative ones count
    // whole bytes of two's complement: -128 fits one byte, -129 needs two.
    for (const auto& [number, bits] :
         std::map<int, int>{{0, 1}, {127, 7}, {128, 8}, {256, 9}, {-1, 8}, {-128, 8}, {-129, 16}}) {
        EXPECT_EQ(BitCount(number), bits) << number;
    }
    // 3 * 4 = 12 leaves 1 when divided by 11, and 10 * 12 = 120 leaves 1 when divided by 17.
    EXPECT_EQ(ModInverse(3, 11), 4);
    EXPECT_EQ(ModInverse(10, 17), 12);
}

TEST(NumericType, ComparesOnlyNumbersOfOneKind) {
    EXPECT_TRUE(NumericType<int>(3) < NumericType<int>(5));
    // Compared as a signed number, UINT64_MAX would be -1 and the smaller of the two.
    EXPECT_TRUE(NumericType<>(UINT64_MAX) > NumericType<>(uint64_t{1}));
    EXPECT_THROW((void)(NumericType<>(1) == NumericType<>(1.0)), std::bad_any_cast);
    EXPECT_THROW(NumericType<>(true), NumericTypeExpectedException);

    NumericType<> whole(1);
    // The wrapper keeps the type it was built with; the refused double leaves the old value in
    // place.
    EXPECT_THROW(whole.SetValue(2.5), std::bad_any_cast);
    EXPECT_EQ(std::any_cast<int>(whole.GetValue()), 1);
}

}  // namespace
}  // namespace Tarvo
