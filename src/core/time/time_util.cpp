/*
 * Turns UTC clock readings into counts of seconds, calendar numbers and short display texts.
 * Second counts returned as int pass through Narrow, which throws rather than wraps, while the
 * 64-bit and floating-point stamps bypass it. Float durations are floored and handed to the int
 * overloads, so both follow the same formatting rules. The one piece of shared state is the
 * localize hook, which ConvertTime_Short consults when its caller supplies a format.
 */
#include "core/time/time_util.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/text/format.h"
#include "core/text/number_text.h"

namespace Tarvo::TimeUtil {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

int Narrow(double wholeSeconds) {
    using Limits = std::numeric_limits<int>;
    // A double holds each 32-bit integer exactly, so neither limit is blurred by rounding. NaN
    // fails the comparisons and reaches the throw as well.
    if (wholeSeconds >= Limits::min() && wholeSeconds <= Limits::max()) {
        return static_cast<int>(wholeSeconds);
    }
    throw std::overflow_error("The count of seconds does not fit 32 bits");
}

int WholeSeconds(TimeSpan span) {
    return Narrow(static_cast<double>(std::chrono::round<std::chrono::seconds>(span).count()));
}

std::string Counted(int64_t count, std::string_view one, std::string_view many) {
    return Format(count == 1 ? one : many, count);
}

std::string RoughDuration(int64_t seconds) {
    // The bounds are inclusive and the divisions truncate: 60 is still "less than a minute", 119
    // is "about a minute", 3600 is "60 minutes" and 7199 is "about an hour".
    if (seconds <= MINUTE) return "less than a minute";
    if (seconds <= HOUR) return Counted(seconds / MINUTE, "about a minute", "{0} minutes");
    if (seconds <= DAY) return Counted(seconds / HOUR, "about an hour", "about {0} hours");
    return Counted(seconds / DAY, "a day", "{0} days");
}

std::string WithUnit(int count, std::string_view format, std::string_view defaultFormat) {
    if (format.empty()) return Format(defaultFormat, count);
    // Calling an empty std::function throws, so without a hook the caller's format is used as it
    // stands. The default formats are not localized.
    return Format(localize ? localize(std::string(format)) : std::string(format), count);
}

}  // namespace

int GetTimeStamp() {
    return GetTimeStamp(DateTime::UtcNow());
}

int GetTimeStamp(const DateTime& date) {
    return WholeSeconds(date - UNIX_EPOCH);
}

int64_t GetTimeStamp64() {
    return std::chrono::round<std::chrono::seconds>(DateTime::UtcNow() - UNIX_EPOCH).count();
}

double GetTimeStampMS() {
    return std::chrono::duration<double>(DateTime::UtcNow() - UNIX_EPOCH).count();
}

DateTime ConvertTimeStampToDateTime(int seconds) {
    return UNIX_EPOCH + std::chrono::seconds(seconds);
}

int GetYYMMDD() {
    // Parsing drops leading zeros: 5 March 2009 is written "090305" and becomes 90305.
    return Parse<int>(DateTime::UtcNow().ToString("yyMMdd"));
}

int GetYYMMDD(int seconds) {
    return Parse<int>(ConvertTimeStampToDateTime(seconds).ToString("yyMMdd"));
}

std::string GetYYYYMMDD() {
    return DateTime::UtcNow().ToString("yyyyMMdd");
}

DateTime GetDateTimeFromYYYYMMDD(std::string_view date) {
    return GetDateTime(date, "yyyyMMdd");
}

DateTime GetDateTime(std::string_view date, std::string_view format, const Culture& culture) {
    if (const auto time = DateTime::TryParseExact(date, format, culture)) return *time;
    throw FormatError(Format("\"{0}\" is not a date of the form {1}", date, format));
}

DateTime GetDay(int offsetDay) {
    return {DateTime::UtcNow().Date().ticks + std::chrono::days(offsetDay)};
}

DateTime GetYesterday() {
    return GetDay(-1);
}

DateTime GetTomorrow() {
    return GetDay(1);
}

int GetTodayRemain() {
    // The clock is read twice, first for tomorrow and then for now. At 23:59:00 this gives 60;
    // within the last half second of the day it rounds to 0.
    return GetRemain(GetTomorrow());
}

int GetRemain(const DateTime& date) {
    return WholeSeconds(date - DateTime::UtcNow());
}

std::string GetTimeZoneOffset() {
    const auto minutes = std::chrono::round<std::chrono::minutes>(DateTime::UtcOffset()).count();
    // The sign is written once and both parts come from the absolute value, so -210 minutes gives
    // "-03:30".
    return Format("{0}{1:00}:{2:00}", minutes > 0 ? "+" : "-", std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
}

std::string ConvertTimeAgo(int seconds) {
    // Widened before abs, because the magnitude of the lowest int does not fit an int.
    return Format(" {0} {1}", RoughDuration(std::abs(int64_t{seconds})),
                  seconds < 0 ? "from now" : "ago");
}

std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive) {
    if (seconds < 0 && !forcePositive) return forceDisplayHours ? "--:--:--" : "--:--";
    const int hours = seconds / HOUR;
    const bool showsHours = hours > 0 || forceDisplayHours;
    // MINUTE also serves as the number of minutes in an hour: 3725 splits into 1, 62 % 60 = 2 and
    // 5. The shorter format simply leaves argument 0 unused.
    return Format(showsHours ? "{0:00}:{1:00}:{2:00}" : "{1:00}:{2:00}", hours,
                  seconds / MINUTE % MINUTE, seconds % MINUTE);
}

std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours) {
    // Flooring shows 59.9 as 59 and takes -0.5 to -1, not to 0.
    return ConvertTime_HHMMSS(Narrow(std::floor(seconds)), forceDisplayHours);
}

std::string ConvertTime_Short(int seconds, std::string_view formatD, std::string_view formatH,
                              std::string_view formatM, std::string_view formatS) {
    // The remainder is dropped, not rounded: 90000 seconds gives "1D".
    if (seconds >= DAY) return WithUnit(seconds / DAY, formatD, "{0}D");
    if (seconds >= HOUR) return WithUnit(seconds / HOUR, formatH, "{0}H");
    if (seconds >= MINUTE) return WithUnit(seconds / MINUTE, formatM, "{0}M");
    return seconds > 0 ? WithUnit(seconds, formatS, "{0}S") : "";
}

std::string ConvertTime_Short(float seconds, std::string_view formatD, std::string_view formatH,
                              std::string_view formatM, std::string_view formatS) {
    return ConvertTime_Short(Narrow(std::floor(seconds)), formatD, formatH, formatM, formatS);
}

}  // namespace Tarvo::TimeUtil
