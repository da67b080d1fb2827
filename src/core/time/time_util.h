#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/text/globalization.h"
#include "core/time/date_time.h"

/// Time stamps, days and short texts for durations. Days are those of UTC. A time stamp counts
/// whole seconds since UNIX_EPOCH, rounded half to even; a count of seconds that does not fit 32
/// bits throws std::overflow_error, so the game's clocks read GetTimeStamp64.
namespace Tarvo::TimeUtil {

inline constexpr DateTime UNIX_EPOCH =
    DateTime::FromDate(std::chrono::year(1970) / 1 / 1, DateTimeKind::Utc);

/// Resolves the formats given to ConvertTime_Short; the application connects its localization.
inline std::function<std::string(const std::string&)> localize;

int GetTimeStamp();
int GetTimeStamp(const DateTime& date);
/// GetTimeStamp of now for any date: the same count, in 64 bits.
int64_t GetTimeStamp64();
/// Seconds with their fraction, despite the name.
double GetTimeStampMS();
DateTime ConvertTimeStampToDateTime(int seconds);

int GetYYMMDD();
int GetYYMMDD(int seconds);
std::string GetYYYYMMDD();

/// Both throw FormatError for a text that does not match. The names and designators of a format
/// are those of the culture, by default the process's.
DateTime GetDateTimeFromYYYYMMDD(std::string_view date);
DateTime GetDateTime(std::string_view date, std::string_view format,
                     const Culture& culture = GlobalizationUtil::currentCulture);

/// Midnight at the start of the day `offsetDay` days from today.
DateTime GetDay(int offsetDay);
DateTime GetYesterday();
DateTime GetTomorrow();

int GetTodayRemain();
/// Negative when the date is past.
int GetRemain(const DateTime& date);

/// Such as "+09:00"; no offset is "-00:00".
std::string GetTimeZoneOffset();

/// Such as " 2 minutes ago" or, for a negative time, " about 2 hours from now".
std::string ConvertTimeAgo(int seconds);

/// "01:05" or "01:02:05". A negative time reads as dashes without `forcePositive`; with it, each
/// part carries its own sign: -61 gives "-01:-01".
std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours = false,
                               bool forcePositive = true);
std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours = false);

/// The largest unit alone, such as "3D" or "59S"; empty for no time.
std::string ConvertTime_Short(int seconds, std::string_view formatD = {},
                              std::string_view formatH = {}, std::string_view formatM = {},
                              std::string_view formatS = {});
std::string ConvertTime_Short(float seconds, std::string_view formatD = {},
                              std::string_view formatH = {}, std::string_view formatM = {},
                              std::string_view formatS = {});

}  // namespace Tarvo::TimeUtil
