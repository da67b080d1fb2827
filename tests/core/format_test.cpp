/*
 * Pins how values are put into format strings and how numbers, split text and Unicode are read and
 * written. Most checks are rows of a table that run through one call, with the input streamed into
 * the failure message. Malformed formats and failed Parse calls end in FormatError, while TryParse
 * reports failure through an empty result.
 */
#include "core/text/format.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/text/unicode.h"

namespace Tarvo {
namespace {

TEST(Format, FillsPlaceholders) {
    // Halves round away from zero on the short decimal form: 9.995f is stored slightly below 9.995
    // and still gives "10.00". A value that rounds to zero loses its minus sign. Width counts
    // characters, not bytes, so "né" gets two spaces to reach four.
    const struct {
        const char* format;
        FormatArg value;
        const char* expected;
    } cases[] = {
        {"guest_{0:000}_face", 7, "guest_007_face"},
        {"{0:00}", -1, "-01"},
        {"{0:00}", 123, "123"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", std::numeric_limits<int>::min(), "-2,147,483,648"},
        {"{0:#,##0}", 0, "0"},
        {"{0:#,##0} pts", 1000, "1,000 pts"},
        {"{0:0.00}", 9.995f, "10.00"},
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:0.0}", 0.05, "0.1"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:F2}", 3.14159f, "3.14"},
        {"{0:D2}", 5, "05"},
        {"{0:X2} {0:x4}", 10, "0A 000a"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:P0}", 0.5f, "50%"},
        {"{0:E3}", 1234567, "1.235E+006"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1e20, "1E+20"},
        {"{0} {0:R}", 16777216.0f, "1.677722E+07 16777216"},
        {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0}", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {"{0}", true, "True"},
        {"[{0,4}|{0,-4}]", "né", "[  né|né  ]"},
        {"{0,6:0.0}", 1.25, "   1.3"},
        {"{{{0}}}", 'c', "{c}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format;
    // Placeholders may repeat and come in any order; the numbers refer to the arguments.
    EXPECT_EQ(Format("{1}{0}{1}", 1, "x"), "x1x");
}

TEST(Format, RefusesMalformedFormats) {
    // "{0:D2}" is refused because the argument, 1.5, is not whole; the integer 5 passes with it
    // above.
    for (const char* format : {"{1}", "{-1}", "{0", "}", "{}", "{a}", "{0:D2}", "{0,2000000000}"}) {
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
    }
}

TEST(NumberText, UsesTheCulturesMarks) {
    EXPECT_EQ(NumberText(1234.5, "N1", Culture::FromName("de_DE")), "1.234,5");
}

TEST(NumberText, ParsesOnlyWholeInvariantNumbers) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<double>("-1.5E+03"), -1500.0);
    // The last text is one more than the largest int, so overflow counts as a failure and does not
    // wrap.
    for (const char* text : {"", "+", "+-1", "1.5", "12abc", "2147483648"}) {
        EXPECT_FALSE(TryParse<int>(text)) << text;
    }
    EXPECT_THROW(Parse<float>("1,5"), FormatError);
}

TEST(Strings, SplitKeepsEmptyPieces) {
    // Three separators give four pieces, the empty ones at both ends included.
    EXPECT_EQ(Strings::Split("|a||", "|"), (std::vector<std::string>{"", "a", "", ""}));
    // Inserted text is not searched again; otherwise "XX" would be replaced without end.
    EXPECT_EQ(Strings::Replace("aXbX", "X", "XX"), "aXXbXX");
}

TEST(Unicode, ConvertsAndRepairs) {
    EXPECT_EQ(Unicode::ToUtf16("é🍅"), u"é🍅");
    EXPECT_EQ(Unicode::ToUtf8(u"é🍅"), "é🍅");
    // The stray byte and the unfinished sequence each become one U+FFFD. The literal is split
    // because 'b' would otherwise count as a digit of \xFF.
    EXPECT_EQ(Unicode::ToUtf16("a\xFF"
                               "b\xE3\x81"),
              u"a\uFFFDb\uFFFD");
    // The lone high surrogate is replaced without swallowing the 'a' after it.
    EXPECT_EQ(Unicode::ToUtf8(std::u16string{0xD83C, u'a'}), "\uFFFDa");
}

}  // namespace
}  // namespace Tarvo
