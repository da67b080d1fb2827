/*
 * Checks conversion between loosely typed values, where numbers and text follow the current
 * culture. GetValue insists on a result and throws, while ConvertValue hands back what it cannot
 * convert.
 */
#include <gmock/gmock.h>

#include "core/numbers/big_integer.h"
#include "core/resources/reflection_util.h"
#include "core/text/globalization.h"
#include "engine/math/vector.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace std::string_literals;
using ReflectionUtil::ConvertValue;
using ReflectionUtil::GetValue;
/// Numbers are written in the culture of the game.
using ReflectionUtilTest = EngineTest;

TEST_F(ReflectionUtilTest, ValuesAreConverted) {
    EXPECT_EQ(GetValue<int>("12"s), 12);
    EXPECT_EQ(GetValue<int>(2.5F), 2);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(GetValue<int>(3.5), 4);
    EXPECT_EQ(GetValue<int>('A'), 65);
    EXPECT_EQ(GetValue<float>(true), 1);
    EXPECT_EQ(GetValue<float>({}), 0);
    EXPECT_TRUE(GetValue<bool>(" TRUE "s));
    EXPECT_TRUE(GetValue<bool>(-2));
    EXPECT_EQ(GetValue<std::string>(1234567), "1234567");
    EXPECT_EQ(GetValue<std::string>(false), "False");
    const BigInteger big(1'234'567);
    EXPECT_EQ(GetValue<std::string>(big), NumericExtension::FormatNumber(big));
    EXPECT_EQ(GetValue<Vec2>(Vec2(1, 2)), Vec2(1, 2));

    // In German the point groups digits and the comma marks decimals, for reading as well as
    // writing.
    GlobalizationUtil::cultures().currentCulture = Culture::FromName("de_DE");
    EXPECT_EQ(GetValue<float>("1.000,5"s), 1000.5F);
    EXPECT_EQ(GetValue<std::string>(0.1F), "0,1");
}

TEST_F(ReflectionUtilTest, WhatCannotBeConvertedStaysOrThrows) {
    // Each value fails for its own reason; 2147483648 is just one more than an int can hold.
    for (const std::any& value : {std::any("1.5"s), std::any(2147483648.0), std::any(NAN),
                                  std::any(std::int64_t(1) << 40), std::any(Vec2())}) {
        // An unchanged type shows that the value came back unconverted.
        EXPECT_EQ(ConvertValue(typeid(int), value).type(), value.type());
    }
    EXPECT_EQ(std::any_cast<float>(ConvertValue(typeid(float), {})), 0);
    // Nothing becomes zero as a number but stays nothing as a text.
    EXPECT_FALSE(ConvertValue(typeid(std::string), {}).has_value());
    EXPECT_THAT([] { GetValue<float>("abc"s); },
                testing::ThrowsMessage<InvalidCastError>(
                    testing::StrEq("Can't cast value 'abc' to type 'float'")));
}

}  // namespace
}  // namespace Tarvo
