/*
 * Checks text building, a base-27 number code, and the conversion of dates and durations to and
 * from text. The text tests need no engine, while those of the calendar set the clock and UTC
 * offset of a simulated host, so that results don't depend on the machine. Many cases sit in
 * tables of input and expected result, and run in both directions where a text must survive a
 * round trip.
 */
#include <thread>

#include "core/text/base27.h"
#include "core/text/globalization.h"
#include "core/text/string_op.h"
#include "core/text/string_util.h"
#include "core/time/time_util.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;
using namespace TimeUtil;

TEST(StringOp, BuildsTrimsAndChangesCase) {
    EXPECT_EQ((StringOp::i() + true + 5).ToString(), "True5");
    // Trim also takes off the ideographic space U+3000, and ToUpper reaches beyond ASCII.
    EXPECT_EQ((StringOp::i() + "\u3000 aç1 ").Trim().ToUpper().ToString(), "AÇ1");
    // Blanks alone are left as they are, not cut to an empty text.
    EXPECT_EQ((StringOp::i() + "   ").Trim().ToString(), "   ");
}

TEST(StringOp, AnotherThreadGetsABuilderOfItsOwn) {
    const StringOp& shared = StringOp::i() + "mine";
    const int errors = Log::errorCount();
    // The join comes first so that the error logged for use from a second thread is already
    // counted below. The text begun on this thread stays untouched.
    std::thread([] { StringOp::i() + "theirs"; }).join();
    EXPECT_EQ(shared.ToString(), "mine");
    EXPECT_EQ(Log::errorCount(), errors + 1);
}

// ToString calls Concat while Join or Format is still building its own result, so the inner call
// must not overwrite the outer one's text.
TEST(StringUtil, CallsMayNest) {
    struct Nested {
        std::string ToString() const { return StringUtil::Concat("<", 1, ">"); }
    };
    EXPECT_EQ(StringUtil::Join(",", std::vector<Nested>(2)), "<1>,<1>");
    EXPECT_EQ(StringUtil::Format("a{0}b", Nested()), "a<1>b");
    // A placeholder without an argument yields nothing instead of an error.
    EXPECT_EQ(StringUtil::Format("{0}", std::vector<FormatArg>()), "");
    // An empty first part adds no slash, but an empty last part leaves one at the end.
    EXPECT_EQ(StringUtil::Combine({"", "a", "b", ""}), "a/b/");
}

TEST(Base27, RoundTripsAndRefusesWhatHasNoCode) {
    const Base27 coder("0123456789abcdefghijklmnopq");
    // The alphabet gives 0 to 26 one digit each, with q for 26; 27 is the first number of two
    // digits, 1 * 27 + 0.
    EXPECT_EQ(coder.Encode(0) + coder.Encode(26) + coder.Encode(27), "0q10");
    EXPECT_EQ(coder.Decode(coder.Encode(INT64_MAX)), INT64_MAX);
    EXPECT_THROW(coder.Encode(-1), std::out_of_range);
    EXPECT_THROW(coder.Decode("1z"), FormatError);
    // INT64_MAX itself takes 14 digits, but fourteen times the highest digit is 27^14 - 1, which
    // no longer fits in 64 bits.
    EXPECT_THROW(coder.Decode(std::string(14, 'q')), FormatError);
    EXPECT_THROW(Base27("0"), std::invalid_argument);
}

class TimeUtilTest : public EngineTest {
protected:
    static constexpr std::chrono::sys_days DAY = 2027y / 1 / 5;
};

TEST_F(TimeUtilTest, StampsRoundHalvesToEvenAndStopAt32Bits) {
    const int midnight = GetTimeStamp(GetDateTimeFromYYYYMMDD("20270105"));
    EXPECT_EQ(midnight, 1799107200);
    // The stamp of midnight is even, so half a second past it rounds down to 0 and one and a half
    // rounds up to 2.
    for (const auto& [past, stamp] : {std::pair(500ms, 0), {600ms, 1}, {1500ms, 2}}) {
        host.SetCalendar(DAY + past);
        EXPECT_EQ(GetTimeStamp(), midnight + stamp);
    }
    // The largest signed 32-bit stamp falls on 2038-01-19 at 03:14:07, so midnight of the next day
    // overflows.
    EXPECT_THROW(GetTimeStamp(GetDateTimeFromYYYYMMDD("20380120")), std::overflow_error);

    for (const auto& [day, stamp] : {std::pair(2038y / 1 / 19, 2147472000LL),
                                     {2040y / 2 / 29, 2214086400LL},
                                     {2100y / 1 / 1, 4102444800LL}}) {
        // The extra half second is rounded away, since these midnights have even stamps too.
        host.SetCalendar(std::chrono::sys_days(day) + 500ms);
        EXPECT_EQ(GetTimeStamp64(), stamp);
        EXPECT_EQ(GetYYYYMMDD(), DateTime::FromDate(day).ToString("yyyyMMdd"));
    }
    // The clock still shows the last date of the loop, in 2100.
    EXPECT_THROW(GetTimeStamp(), std::overflow_error);
}

TEST_F(TimeUtilTest, DaysAreThoseOfUtc) {
    host.device().utcOffset = 5h + 45min;
    // One second before midnight in UTC; at the offset of 5:45 the local date is already January
    // 6. The results below must still speak of January 5, with one second left.
    host.SetCalendar(DAY + 24h - 1s);
    EXPECT_EQ(GetYYMMDD(), 270105);
    EXPECT_EQ(GetYYYYMMDD(), "20270105");
    EXPECT_EQ(GetTodayRemain(), 1);
    EXPECT_EQ(GetYesterday(), GetDateTime("4.1.27", "d.M.yy"));
    EXPECT_EQ(GetTimeZoneOffset(), "+05:45");
    host.device().utcOffset = {};
    EXPECT_EQ(GetTimeZoneOffset(), "-00:00");
    // Refused are an empty text, a February 29 outside a leap year, month 13, and one digit too
    // many or too few.
    for (const char* text : {"", "20270229", "20271301", "202701051", "2027015"}) {
        EXPECT_THROW(GetDateTimeFromYYYYMMDD(text), FormatError) << text;
    }
}

// The table is read both ways: the text must parse to the date, and the date must print as exactly
// that text. Elements that a format lacks fall back to year 1, January 1 and midnight. A weekday
// must fit the resulting date: 5 September of year 1 is 247 days after a Monday, hence a
// Wednesday, "mié". Years of one or two digits land in this century here, so 9 means 2009.
TEST_F(TimeUtilTest, DateTextsReadEveryElementThatTheyWrite) {
    const auto at = [](std::chrono::year_month_day day, std::chrono::minutes time) {
        return DateTime::FromDate(day) + time;
    };
    const DateTime afternoon = at(2027y / 3 / 5, 15h + 4min);
    const struct {
        const char* culture;
        const char* format;
        const char* text;
        DateTime date;
    } roundTrips[] = {
        {"en_US", "MMMM d, yyyy h:mm tt", "March 5, 2027 3:04 PM", afternoon},
        {"en_US", "dddd, MMMM d, yyyy", "Friday, March 5, 2027", at(2027y / 3 / 5, 0min)},
        {"es_ES", "ddd d MMM", "mié 5 sept", at(1y / 9 / 5, 0min)},
        {"en_US", "dd MMM yy hh:mm:ss t", "05 Mar 27 03:04:00 P", afternoon},
        {"de_DE", "d. MMMM yyyy 'um' HH:mm \"Uhr\"", "5. März 2027 um 15:04 Uhr", afternoon},
        {"de_DE", "d. MMM", "5. Sept.", at(1y / 9 / 5, 0min)},
        {"es_ES", "d 'de' MMMM 'de' yyyy, h:mm tt", "5 de marzo de 2027, 3:04 p. m.", afternoon},
        {"ja_JP", "yyyy年M月d日 tth:mm", "2027年3月5日 午後3:04", afternoon},
        {"ja_JP", "MMMd日 HH:mm", "12月5日 12:00", at(1y / 12 / 5, 12h)},
        {"", "H\\h mm' min'", "15h 04 min", at(1y / 1 / 1, 15h + 4min)},
        {"", "h:mm tt", "12:30 AM", at(1y / 1 / 1, 30min)},
        {"", "d.M.y", "5.3.9", at(2009y / 3 / 5, 0min)},
    };
    for (const auto& [culture, format, text, date] : roundTrips) {
        EXPECT_EQ(GetDateTime(text, format, Culture::FromName(culture)), date) << text;
        EXPECT_EQ(date.ToString(format, Culture::FromName(culture)), text) << format;
    }

    // Names of months and the PM mark are read without regard to case.
    EXPECT_EQ(GetDateTime("MARCH 5, 2027 3:04 pm", "MMMM d, yyyy h:mm tt"), afternoon);
    GlobalizationUtil::currentCulture = Culture::FromName("de_DE");
    EXPECT_EQ(GetDateTime("5. märz 2027", "d. MMMM yyyy"), at(2027y / 3 / 5, 0min));
    // Goes back to the default culture, because the German month name in the list below has to be
    // unknown.
    GlobalizationUtil::currentCulture = {};
    // Hour 13 lies outside the 12-hour clock, 15 contradicts AM, and March 5, 2027 is a Friday.
    // The others fail on a foreign month, a short name for MMMM, half of the PM mark, and a quote
    // that is not closed.
    for (const auto& [text, format] : {std::pair("13:04 PM", "h:mm tt"),
                                       {"15:04 AM", "HH:mm tt"},
                                       {"5. März", "d. MMM"},
                                       {"Mar 5", "MMMM d"},
                                       {"Thu 5 Mar 2027", "ddd d MMM yyyy"},
                                       {"4:00 P", "h:mm tt"},
                                       {"'5", "'d"}}) {
        EXPECT_THROW(GetDateTime(text, format), FormatError) << text;
    }
}

TEST_F(TimeUtilTest, StoredTextsRoundTrip) {
    host.device().utcOffset = -(5h + 30min);
    // The suffix tells the kinds of time apart: none, Z for UTC, or an offset. The offset in the
    // last text equals the host's, which is why it comes back unchanged.
    for (const char* text : {"0001-01-01T00:00:00.0000000", "9999-12-31T23:59:59.9999999Z",
                             "2026-12-18T09:30:00.1230000-05:30"}) {
        EXPECT_EQ(DateTime::TryParseRoundTrip(text).value().ToRoundTripText(), text);
    }
    // 09:30 at +01:00 is 08:30 UTC, and thus 03:00 at the host's -05:30.
    EXPECT_EQ(DateTime::TryParseRoundTrip("2026-12-18T09:30:00.0000000+01:00")->ToString("HH:mm"),
              "03:00");
    // The last text is the longest span that a signed 64-bit count of 100 ns ticks can hold; the
    // text refused below lies beyond it.
    for (const char* text : {"00:00:00", "-1.02:03:04.5000000", "10675199.02:48:05.4775807"}) {
        EXPECT_EQ(TimeSpanText(TryParseTimeSpan(text).value()), text);
    }
    EXPECT_FALSE(TryParseTimeSpan("10675200.00:00:00"));
}

// Limits belong to the lower step: 60 s is still less than a minute and 61 s is not. Negative
// spans lie in the future.
TEST(TimeTexts, Durations) {
    EXPECT_EQ(ConvertTimeAgo(60), " less than a minute ago");
    EXPECT_EQ(ConvertTimeAgo(61), " about a minute ago");
    EXPECT_EQ(ConvertTimeAgo(3600), " 60 minutes ago");
    EXPECT_EQ(ConvertTimeAgo(-86400), " about 24 hours from now");
    EXPECT_EQ(ConvertTimeAgo(86401), " a day ago");

    // 90061 s is 25 h 1 min 1 s; hours run on past 24 instead of turning into days.
    EXPECT_EQ(ConvertTime_HHMMSS(90061), "25:01:01");
    EXPECT_EQ(ConvertTime_HHMMSS(65.9F), "01:05");
    EXPECT_EQ(ConvertTime_HHMMSS(65, true), "00:01:05");
    // The sign goes on each part.
    EXPECT_EQ(ConvertTime_HHMMSS(-61), "-01:-01");
    EXPECT_EQ(ConvertTime_HHMMSS(-3725), "-02:-05");
    EXPECT_EQ(ConvertTime_HHMMSS(-3725, true), "-01:-02:-05");
    EXPECT_EQ(ConvertTime_HHMMSS(0), "00:00");
    // With the last argument false, a negative time gives dashes in place of digits.
    EXPECT_EQ(ConvertTime_HHMMSS(-5, false, false), "--:--");
    EXPECT_EQ(ConvertTime_HHMMSS(-5, true, false), "--:--:--");

    localize = [](const std::string& key) { return key == "@hours" ? "{0} Std." : key; };
    EXPECT_EQ(ConvertTime_Short(3725, "", "@hours"), "1 Std.");
    // Only the largest unit is kept: 90061 gives "1D", 125 gives "2M", and 0 gives an empty text.
    EXPECT_EQ(ConvertTime_Short(90061) + ConvertTime_Short(125) + ConvertTime_Short(0), "1D2M");
}

}  // namespace
}  // namespace Tarvo
