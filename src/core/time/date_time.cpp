#include "core/time/date_time.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "core/text/number_text.h"
#include "engine/base/time.h"
#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

using namespace std::chrono;

constexpr std::string_view ROUND_TRIP = "yyyy-MM-ddTHH:mm:ss.fffffff";
constexpr std::string_view FIELD_LETTERS = "yMdHmsf";
constexpr size_t FRACTION_DIGITS = 7;
constexpr DateTime EPOCH = DateTime::FromDate(1970y / 1 / 1, DateTimeKind::Utc);

/// The numbers of a date, in the order of FIELD_LETTERS.
using Fields = std::array<int, FIELD_LETTERS.size()>;

Fields FieldsOf(const DateTime& time) {
    const year_month_day date{sys_days(floor<days>(time - EPOCH))};
    const hh_mm_ss clock(time - time.Date());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

std::optional<DateTime> FromFields(const Fields& fields) {
    const auto [y, month, d, hour, minute, second, fraction] = fields;
    if (y < 1 || y > 9999 || month > 12 || d > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const year_month_day date = year(y) / month / d;
    if (!date.ok()) return std::nullopt;
    return DateTime::FromDate(date) +
           (hours(hour) + minutes(minute) + seconds(second) + TimeSpan(fraction));
}

/// Takes the run of equal characters off the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

std::string FieldText(std::string_view run, int value) {
    if (run[0] == 'f') return fmt::format("{:0{}}", value, FRACTION_DIGITS).substr(0, run.size());
    return fmt::format("{:0{}}", run == "yy" ? value % 100 : value, run.size());
}

std::optional<int> TakeField(std::string_view& text, std::string_view run) {
    const size_t available = std::min(text.find_first_not_of("0123456789"), text.size());
    if (available < run.size()) return std::nullopt;
    const size_t width = run.size() == 1 && run != "f" && available > 1 ? 2 : run.size();
    std::string digits(text.substr(0, width));
    text.remove_prefix(width);
    if (run[0] == 'f') digits.resize(FRACTION_DIGITS, '0');
    if (run == "yy") digits.insert(0, digits < "50" ? "20" : "19");
    return TryParse<int>(digits);
}

std::optional<TimeSpan> ParseClock(std::string_view text, std::string_view pattern) {
    const std::optional<DateTime> time = DateTime::TryParseExact(text, pattern);
    return time ? std::optional(time->ticks) : std::nullopt;
}

}  // namespace

DateTime DateTime::UtcNow() {
    return EPOCH + floor<TimeSpan>(Time::calendar().time_since_epoch());
}

TimeSpan DateTime::UtcOffset() {
    return Host::current().device().UtcOffsetAt(Time::calendar());
}

DateTime DateTime::Now() {
    return {UtcNow().ticks + UtcOffset(), DateTimeKind::Local};
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Fields fields{1, 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const size_t index = FIELD_LETTERS.find(run[0]); index != FIELD_LETTERS.npos) {
            const std::optional<int> value = TakeField(text, run);
            if (!value) return std::nullopt;
            fields[index] = *value;
        } else if (text.starts_with(run)) {
            text.remove_prefix(run.size());
        } else {
            return std::nullopt;
        }
    }
    return text.empty() ? FromFields(fields) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    const std::optional<DateTime> time =
        TryParseExact(text.substr(0, ROUND_TRIP.size()), ROUND_TRIP);
    if (!time) return std::nullopt;
    const std::string_view zone = text.substr(ROUND_TRIP.size());
    if (zone.empty()) return time;
    if (zone == "Z") return DateTime{time->ticks, DateTimeKind::Utc};

    const std::optional<TimeSpan> offset = ParseClock(zone.substr(1), "HH:mm");
    if (!offset || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
    const TimeSpan utc = time->ticks + (zone[0] == '+' ? -*offset : *offset);
    return DateTime{utc + UtcOffset(), DateTimeKind::Local};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Fields fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t index = FIELD_LETTERS.find(run[0]);
        text += index == FIELD_LETTERS.npos ? std::string(run) : FieldText(run, fields[index]);
    }
    return text;
}

std::string DateTime::ToRoundTripText() const {
    const std::string text = ToString(ROUND_TRIP);
    if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? text + "Z" : text;
    const TimeSpan offset = UtcOffset();
    return text + DateTime{abs(offset)}.ToString(offset < 0s ? "-HH:mm" : "+HH:mm");
}

std::string TimeSpanText(TimeSpan span) {
    const auto wholeDays = std::abs(duration_cast<days>(span).count());
    const DateTime clock{abs(span % days(1))};
    return fmt::format("{}{}{}", span < 0s ? "-" : "",
                       wholeDays > 0 ? fmt::format("{}.", wholeDays) : "",
                       clock.ToString(span % 1s == 0s ? "HH:mm:ss" : "HH:mm:ss.fffffff"));
}

std::optional<TimeSpan> TryParseTimeSpan(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    std::optional<int> wholeDays = 0;
    if (const size_t point = text.find('.'); point < text.find(':')) {
        wholeDays = TryParse<int>(text.substr(0, point));
        text.remove_prefix(point + 1);
    }
    const bool hasFraction = text.find('.') != text.npos;
    const auto clock = ParseClock(text, hasFraction ? "HH:mm:ss.fffffff" : "HH:mm:ss");
    if (!clock || !wholeDays || *wholeDays < 0) return std::nullopt;
    if (days(*wholeDays) > floor<days>(TimeSpan::max() - *clock)) return std::nullopt;
    const TimeSpan span = days(*wholeDays) + *clock;
    return negative ? -span : span;
}

}  // namespace Tarvo
