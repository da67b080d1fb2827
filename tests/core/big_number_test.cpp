/*
 * Tests decimal numbers of any length: reading and writing, exact arithmetic, ordering and the
 * undefined value, then a decimal type limited to 96 bits. Most checks go through text, since a
 * double could not hold the expected digits. Random input closes the gap between the chosen cases.
 */
#include "core/numbers/big_number.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/numbers/numeric_type.h"
#include "support/random_bytes.h"

namespace Tarvo {
namespace {

BigNumber N(std::string_view text) {
    return BigNumber(text);
}

TEST(BigNumber, ReadsAndWritesPlainDecimals) {
    // Writing drops a zero before the point, trailing zeros after it and the sign of zero.
    // "010.e+1" is 10 times 10: leading zeros, a bare point and a signed exponent are all
    // accepted, while a plus sign in front of the number is refused below.
    const std::pair<const char*, const char*> cases[] = {
        {"12.50", "12.5"}, {"-3E4", "-30000"}, {"1.5e-3", ".0015"}, {"0.5", ".5"},
        {"-0.05", "-.05"}, {"-0.0e9", "0"},    {"1200", "1200"},    {"010.e+1", "100"}};
    for (const auto& [text, written] : cases) EXPECT_EQ(N(text).ToString(), written);
    // Trailing zeros move into the exponent, so 1200 is kept as 12 times 10 to the power 2.
    EXPECT_TRUE(N("1200").numBase() == 12 && N("1200").numExp() == 2);
    for (const char* text :
         {"", "1 2", "1e 2", "+1", "1.2.3", "1e", "1e2.5", "1e9999999999", "--1"}) {
        EXPECT_THROW(N(text), std::invalid_argument) << text;
    }
}

TEST(BigNumber, CalculatesExactlyAndDividesToTwentyDigits) {
    // An endless quotient is cut, not rounded: 1e30 / 7 keeps 21 digits ending in 142 although an
    // 8 comes next. Dividing by zero throws nothing but gives the undefined value, which then
    // spreads through the addition. With false, a double is taken at its exact binary value.
    const std::pair<BigNumber, std::string> cases[] = {
        {N("0.1") + N("0.2"), ".3"},
        {N("1e3") - N("1000.001"), "-.001"},
        {N("-2.5") * N("0.04"), "-.1"},
        {N("1") / N("3"), "." + std::string(21, '3')},
        {N("-7") / N("3"), "-2." + std::string(20, '3')},
        {N("1") / N("8e3"), ".000125"},
        {N("1000000000000000000000000000001") / N("7"), "142857142857142857142857142857"},
        // 1e30 is one digit times a power of ten, so its quotient is scaled like that of 1 / 7.
        {N("1e30") / N("7"), "142857142857142857142000000000"},
        {N("5") / N("0") + N("1"), "undefined"},
        {BigNumber(0.1, false), ".1000000000000000055511151231257827021181583404541015625"},
        {BigNumber(-0x1p70, false), "-1180591620717411303424"},
        {BigNumber(1e-7, true), ".0000001"},
        {BigNumber(HUGE_VAL, true), "undefined"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
    // 0.5 is a sum of powers of two, so its short text is exact; 0.1 has no exact double.
    EXPECT_TRUE(BigNumber::IsToStringCorrect(0.5));
    EXPECT_FALSE(BigNumber::IsToStringCorrect(0.1));
}

TEST(BigNumber, OrdersAnyExponentsButNotTheUndefined) {
    // The exponents lie so far apart that a comparison cannot work by writing out the digits.
    const std::vector<const char*> rising = {
        "-1e2000000000", "-10", "-2", "0", "1e-2000000000", "1.5", "1.51", "2", "1e2000000000"};
    for (std::size_t i = 0; i < rising.size(); ++i) {
        for (std::size_t j = 0; j < rising.size(); ++j) {
            EXPECT_TRUE((N(rising[i]) <=> N(rising[j])) == (i <=> j)) << i << " " << j;
        }
    }
    EXPECT_EQ(N("1.50").GetHashCode(), N("1.5").GetHashCode());
    const BigNumber none = N("0") / N("0");
    // Even != must be false here, so it cannot be derived as the opposite of ==.
    EXPECT_FALSE(none == none || none != none || none <= N("1") || none >= N("1"));
    // The exact sum would need some two thousand million digits, so it is refused instead of
    // filling the memory.
    EXPECT_THROW(N("1e2000000000") + N("1"), std::length_error);
    EXPECT_THROW(N("1e-2000000000").ToString(), std::length_error);
}

TEST(BigNumber, MeetsAnyTextWithANumberOrAClearError) {
    Random random(1);
    int read = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            const BigNumber number(RandomBytes(random, i % 14, i % 4 ? "00123456789.-e" : ""));
            EXPECT_TRUE(N(number.ToString()) + N("7") - number == N("7"));
            ++read;
        } catch (const std::invalid_argument&) {
        } catch (const std::length_error&) {
        }
    }
    // Rejected texts are skipped silently, so this makes sure that enough of them were real
    // numbers.
    EXPECT_GT(read, 500);
}

TEST(Decimal128, IsANumericKindOfNinetySixBits) {
    // The last text is 2 to the power 96 less one, the largest whole value; one more is out of
    // range, as is a 29th decimal place.
    for (const char* text : {"0", "-0.5", "1200", "79228162514264337593543950335"}) {
        EXPECT_EQ(NumericType<>(Decimal128(text)).ToString(), text);
    }
    EXPECT_TRUE(NumericType<>(Decimal128("-3")) < NumericType<>(Decimal128("1e-28")));
    EXPECT_THROW(Decimal128("79228162514264337593543950336"), std::out_of_range);
    EXPECT_THROW(Decimal128("1e-29"), std::out_of_range);
}

}  // namespace
}  // namespace Tarvo
