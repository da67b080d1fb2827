#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/culture.h"

namespace Tarvo {

/// A duration in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

/// A Gregorian date and time of day in the years 1 to 9999; by default the earliest. Comparisons
/// and differences ignore the kind.
struct DateTime {
    /// Since midnight at the start of year 1.
    TimeSpan ticks{};
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime FromDate(std::chrono::year_month_day date,
                                       DateTimeKind kind = DateTimeKind::Unspecified) {
        using namespace std::chrono;
        return {sys_days(date) - sys_days(year(1) / 1 / 1), kind};
    }
    static DateTime UtcNow();
    /// The device's wall clock.
    static DateTime Now();
    /// How far the wall clock is ahead of UTC now.
    static TimeSpan UtcOffset();

    /// Reads a text of exactly that pattern, as ToString writes it in that culture; none when it
    /// differs or names no real date. Names and designators are matched ignoring case.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                                 const Culture& culture = Culture::Invariant());
    /// Reads what ToRoundTripText writes.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

    /// Midnight at the start of this day.
    DateTime Date() const { return {std::chrono::floor<std::chrono::days>(ticks), kind}; }

    /// In a pattern, runs of y, M, d, H, m and s are the year down to the second, at least as wide
    /// as the run ("y" and "yy" drop the century), and a run of f is that many fraction digits.
    /// "MMM" and "MMMM" are the culture's short and full month names, "ddd" and "dddd" those of the
    /// weekday (which a text that is read must agree with), "h" and "hh" the hour of the 12-hour
    /// clock, and "t" and "tt" the first letter and the whole of its designator. Text in quotes,
    /// and a character after a backslash, stand as they are.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss",
                         const Culture& culture = Culture::Invariant()) const;
    /// "2026-12-18T09:30:00.0000000", then "Z" for UTC or the offset for a local time.
    std::string ToRoundTripText() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span, kind}; }
    TimeSpan operator-(const DateTime& other) const { return ticks - other.ticks; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

/// "[-][days.]hh:mm:ss[.fffffff]".
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> TryParseTimeSpan(std::string_view text);

}  // namespace Tarvo
