/*
 * Writes dates and time spans as text and reads them back, with patterns that both directions cut
 * up by the same TakePiece. Writing splits the ticks into Fields and adds the PieceText of each
 * piece. Reading lets TakePieceText eat the text piece by piece into a Reading, and only when
 * pattern and text are both used up does Reading::Date check the fields together and make a date.
 * Time spans and UTC offsets take the same path, as a time of day on the first day of year 1.
 */
#include "core/time/date_time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "core/text/number_text.h"
#include "engine/base/time.h"
#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

using namespace std::chrono;

// The "T" is no pattern letter and stands for itself. The pattern is as long as the text it
// writes, 27 characters, and TryParseRoundTrip cuts the zone off by that length.
constexpr std::string_view ROUND_TRIP = "yyyy-MM-ddTHH:mm:ss.fffffff";
// The place of a letter here is the index of its number in Fields, so this order, the index
// constants and the list in FieldsOf must change together.
constexpr std::string_view FIELD_LETTERS = "yMdHmsf";
/// The field letters, and h for the hour of the 12-hour clock and t for its designator.
constexpr std::string_view PATTERN_LETTERS = "yMdHmsfht";
// A tick is a ten-millionth of a second, so seven digits hold a fraction exactly.
constexpr size_t FRACTION_DIGITS = 7;
/// A year of two digits up to this is in the 21st century, a later one in the 20th.
constexpr int TWO_DIGIT_YEAR_MAX = 49;
// Links the ticks, which count from year 1, to the chrono calendar and the clock, which count from
// 1970.
constexpr DateTime EPOCH = DateTime::FromDate(1970y / 1 / 1, DateTimeKind::Utc);

/// The numbers of a date, in the order of FIELD_LETTERS.
using Fields = std::array<int, FIELD_LETTERS.size()>;
constexpr size_t YEAR = 0;
constexpr size_t MONTH = 1;
constexpr size_t DAY = 2;
constexpr size_t HOUR = 3;

using Months = std::array<std::string_view, 12>;
/// From Sunday.
using Weekdays = std::array<std::string_view, 7>;

/// How a language writes the words of a date. The invariant culture writes English.
struct DateNames {
    Months months;
    Months abbreviatedMonths;
    Weekdays weekdays;
    Weekdays abbreviatedWeekdays;
    std::string_view am;
    std::string_view pm;
};

constexpr DateNames ENGLISH{
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    "AM",
    "PM"};
constexpr DateNames GERMAN{
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Dezember"},
    {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.",
     "Dez."},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
    "AM",
    "PM"};
constexpr DateNames SPANISH{
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
     "octubre", "noviembre", "diciembre"},
    {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
    {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
    {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
    "a. m.",
    "p. m."};
constexpr Months JAPANESE_MONTHS{"1月", "2月", "3月", "4月",  "5月",  "6月",
                                 "7月", "8月", "9月", "10月", "11月", "12月"};
constexpr DateNames JAPANESE{JAPANESE_MONTHS,
                             JAPANESE_MONTHS,
                             {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
                             {"日", "月", "火", "水", "木", "金", "土"},
                             "午前",
                             "午後"};

// Goes by what stands before the first "_", "-" or "." of the name, so "de-DE" and "de" both give
// German. A language without a table here gets English.
const DateNames& NamesOf(const Culture& culture) {
    const std::string_view language =
        std::string_view(culture.name).substr(0, culture.name.find_first_of("_-."));
    if (language == "de") return GERMAN;
    if (language == "es") return SPANISH;
    return language == "ja" ? JAPANESE : ENGLISH;
}

Fields FieldsOf(const DateTime& time) {
    // Before 1970 the difference is negative; floor still gives the day that the time lies in,
    // where a plain cast would round towards 1970 and give the next day.
    const year_month_day date{sys_days(floor<days>(time - EPOCH))};
    // The time since midnight is in ticks, so its subseconds are ticks too, from 0 to 9,999,999.
    const hh_mm_ss clock(time - time.Date());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

// Gives a date of unspecified kind, or none when the numbers name no real date and time.
std::optional<DateTime> FromFields(const Fields& fields) {
    const auto [y, month, d, hour, minute, second, fraction] = fields;
    // These limits come before the calendar types, which do not keep a month or day above 255
    // reliably. What they let through, such as day 0 or February 30, is left to ok().
    if (y < 1 || y > 9999 || month > 12 || d > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const year_month_day date = year(y) / month / d;
    if (!date.ok()) return std::nullopt;
    return DateTime::FromDate(date) +
           (hours(hour) + minutes(minute) + seconds(second) + TimeSpan(fraction));
}

/// A piece of a pattern: a run of one pattern letter, or literal text (quoted, escaped with a
/// backslash, or any other run of one character).
struct Piece {
    // 0 marks literal text; the width then has no meaning.
    char letter = 0;
    size_t width = 0;
    std::string_view literal;
};

// Needs a pattern that is not empty, and shortens it by at least one character, which is what ends
// the callers' loops. The literal is a view into the pattern's own buffer and lives no longer than
// that.
Piece TakePiece(std::string_view& pattern) {
    const char first = pattern[0];
    if (first == '\'' || first == '"') {
        // Without a closing quote the literal runs to the end of the pattern.
        const size_t end = std::min(pattern.find(first, 1), pattern.size());
        const Piece quoted{0, 0, pattern.substr(1, end - 1)};
        pattern.remove_prefix(std::min(end + 1, pattern.size()));
        return quoted;
    }
    // A backslash at the very end has nothing to escape and falls through to stand for itself.
    if (first == '\\' && pattern.size() > 1) {
        const Piece escaped{0, 0, pattern.substr(1, 1)};
        pattern.remove_prefix(2);
        return escaped;
    }
    // "yyyy" gives the letter y with width 4, and "--" a literal of two characters. A character of
    // several bytes may come out as several literals, which add up to the same text.
    const size_t width = std::min(pattern.find_first_not_of(first), pattern.size());
    const bool isLetter = PATTERN_LETTERS.find(first) != PATTERN_LETTERS.npos;
    const Piece piece = isLetter ? Piece{first, width, {}} : Piece{0, 0, pattern.substr(0, width)};
    pattern.remove_prefix(width);
    return piece;
}

/// The first character of a designator, as "t" writes it.
std::string_view Initial(std::string_view text) {
    // The lead byte of a UTF-8 character tells its length: "午前" begins with 0xE5, so 3 bytes are
    // kept and not a broken third of the character.
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
    const size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, size);
}

std::string_view Designator(const Piece& piece, const DateNames& names, bool isPm) {
    const std::string_view designator = isPm ? names.pm : names.am;
    return piece.width == 1 ? Initial(designator) : designator;
}

// The width is a minimum: 7 with width 2 gives "07", but 2026 with width 3 stays "2026".
std::string Padded(int value, size_t width) {
    return fmt::format("{:0{}}", value, width);
}

/// 0 for Sunday.
size_t WeekdayOf(const Fields& fields) {
    // The fields must name a real date.
    return weekday(sys_days(year(fields[YEAR]) / fields[MONTH] / fields[DAY])).c_encoding();
}

// Cases that break, and letters without a case of their own, end in the plain padded number at the
// bottom.
std::string PieceText(const Piece& piece, const Fields& fields, const DateNames& names) {
    const int hour = fields[HOUR];
    switch (piece.letter) {
        case 0: return std::string(piece.literal);
        case 'd':
            if (piece.width < 3) break;
            return std::string(
                (piece.width == 3 ? names.abbreviatedWeekdays : names.weekdays)[WeekdayOf(fields)]);
        // "yy" writes 2005 as "05" and "y" writes it as "5".
        case 'y': return Padded(piece.width <= 2 ? fields[YEAR] % 100 : fields[YEAR], piece.width);
        case 'M':
            if (piece.width < 3) break;
            return std::string(
                (piece.width == 3 ? names.abbreviatedMonths : names.months)[fields[MONTH] - 1]);
        // Midnight and noon are both 12, and 13 becomes 1. More than two letters pad no further
        // than two digits.
        case 'h': return Padded(hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(piece.width, 2));
        case 't': return std::string(Designator(piece, names, hour >= 12));
        // Padding comes before the cut, because the leading zeros carry the value. The digits are
        // cut and not rounded: 1,239,999 ticks with "fff" give "123".
        case 'f': return Padded(fields.back(), FRACTION_DIGITS).substr(0, piece.width);
        default: break;
    }
    // The find cannot miss: h and t, the pattern letters that have no field, have returned above.
    return Padded(fields[FIELD_LETTERS.find(piece.letter)], piece.width);
}

/// What a text gave for a pattern, before its fields make a date.
struct Reading {
    // What the pattern does not mention stays at January 1 of year 1, midnight, which is tick 0.
    // ParseClock relies on this.
    Fields fields{1, 1, 1};
    // Kept apart from the fields, since the designator that gives it its meaning may come before
    // or after it in the text.
    std::optional<int> hour12;
    std::optional<bool> isPm;
    std::optional<size_t> weekday;

    std::optional<DateTime> Date() const;
};

// Puts the 12-hour clock, the designator and the weekday together with the fields. It has to wait
// for the whole text, as these can come in any order.
std::optional<DateTime> Reading::Date() const {
    Fields date = fields;
    if (hour12) {
        if (*hour12 > 12) return std::nullopt;
        // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13. Without a designator the hour is taken
        // as it stands, and in either case it replaces one read by H.
        date[HOUR] = isPm ? *hour12 % 12 + (*isPm ? 12 : 0) : *hour12;
    } else if (isPm && *isPm != (date[HOUR] >= 12)) {
        // Beside an hour of the 24-hour clock the designator can only confirm: 13 with AM is
        // turned down.
        return std::nullopt;
    }
    const std::optional<DateTime> time = FromFields(date);
    // FromFields has to accept the date first, because WeekdayOf needs a real one.
    if (!time || (weekday && *weekday != WeekdayOf(date))) return std::nullopt;
    return time;
}

// Takes digits off the front of the text; none when there are fewer than the run is wide.
std::optional<int> TakeNumber(std::string_view& text, const Piece& piece) {
    const size_t available = std::min(text.find_first_not_of("0123456789"), text.size());
    if (available < piece.width) return std::nullopt;
    // A single letter takes one or two digits, so "d" reads both "5" and "18". Wider runs, and
    // each run of f, take exactly their width, which lets "yyyyMMdd" split "20261218" without
    // separators.
    const bool isShort = piece.width == 1 && piece.letter != 'f';
    const size_t width = isShort && available > 1 ? 2 : piece.width;
    std::string digits(text.substr(0, width));
    text.remove_prefix(width);
    // Fraction digits count from the left: "5" becomes "5000000", half a second in ticks.
    if (piece.letter == 'f') digits.resize(FRACTION_DIGITS, '0');
    const std::optional<int> value = TryParse<int>(digits);
    if (!value || piece.letter != 'y' || piece.width > 2) return value;
    // "49" gives 2049 and "50" gives 1950.
    return *value + (*value <= TWO_DIGIT_YEAR_MAX ? 2000 : 1900);
}

// Folds ASCII letters only; the bytes of other characters, such as "ä", must be equal.
bool IsSameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Takes the longest of the words off the front of the text; its index, or none.
std::optional<size_t> TakeWord(std::string_view& text, std::span<const std::string_view> words) {
    std::optional<size_t> found;
    for (size_t i = 0; i < words.size(); ++i) {
        const bool matches = IsSameIgnoringCase(text.substr(0, words[i].size()), words[i]);
        // Only a longer word replaces one already found, so a word that begins another cannot win
        // over it.
        if (matches && (!found || words[i].size() > words[*found].size())) found = i;
    }
    if (found) text.remove_prefix(words[*found].size());
    return found;
}

// Takes what the piece stands for off the front of the text and notes it in the reading. False
// means that the text does not fit, and the whole reading ends there.
bool TakePieceText(std::string_view& text, const Piece& piece, const DateNames& names,
                   Reading& reading) {
    if (piece.letter == 0) {
        // Literals must agree byte for byte, case and blanks included.
        if (!text.starts_with(piece.literal)) return false;
        text.remove_prefix(piece.literal.size());
        return true;
    }
    if (piece.letter == 't') {
        const std::array designators{Designator(piece, names, false),
                                     Designator(piece, names, true)};
        const std::optional<size_t> found = TakeWord(text, designators);
        if (found) reading.isPm = *found == 1;
        return found.has_value();
    }
    if (piece.letter == 'd' && piece.width >= 3) {
        // The weekday sets no field; it is kept to be compared with the finished date.
        reading.weekday =
            TakeWord(text, piece.width == 3 ? names.abbreviatedWeekdays : names.weekdays);
        return reading.weekday.has_value();
    }
    if (piece.letter == 'M' && piece.width >= 3) {
        const std::optional<size_t> month =
            TakeWord(text, piece.width == 3 ? names.abbreviatedMonths : names.months);
        if (month) reading.fields[MONTH] = static_cast<int>(*month) + 1;
        return month.has_value();
    }
    const std::optional<int> value = TakeNumber(text, piece);
    if (!value) return false;
    if (piece.letter == 'h') {
        reading.hour12 = *value;
    } else {
        // When a pattern names a field twice, the later number counts.
        reading.fields[FIELD_LETTERS.find(piece.letter)] = *value;
    }
    return true;
}

// For a pattern of hours, minutes and seconds alone the date stays on tick day 0, so the ticks are
// the time of day itself, less than 24 hours.
std::optional<TimeSpan> ParseClock(std::string_view text, std::string_view pattern) {
    const std::optional<DateTime> time = DateTime::TryParseExact(text, pattern);
    return time ? std::optional(time->ticks) : std::nullopt;
}

}  // namespace

DateTime DateTime::UtcNow() {
    // The sum keeps the kind of EPOCH, which is Utc; floor drops what is finer than a tick.
    return EPOCH + floor<TimeSpan>(Time::calendar().time_since_epoch());
}

TimeSpan DateTime::UtcOffset() {
    return Host::current().device().UtcOffsetAt(Time::calendar());
}

DateTime DateTime::Now() {
    // Built from the ticks, because adding to the date itself would keep the kind Utc.
    return {UtcNow().ticks + UtcOffset(), DateTimeKind::Local};
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                const Culture& culture) {
    const DateNames& names = NamesOf(culture);
    Reading reading;
    while (!pattern.empty()) {
        // Each turn shortens the pattern through TakePiece and the text through TakePieceText.
        if (!TakePieceText(text, TakePiece(pattern), names, reading)) return std::nullopt;
    }
    // Text left over after the pattern is a mismatch as well.
    return text.empty() ? reading.Date() : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    const std::optional<DateTime> time =
        TryParseExact(text.substr(0, ROUND_TRIP.size()), ROUND_TRIP);
    if (!time) return std::nullopt;
    // A text shorter than the pattern has failed above, so this substr starts inside the text or
    // at its end and cannot throw.
    const std::string_view zone = text.substr(ROUND_TRIP.size());
    if (zone.empty()) return time;
    if (zone == "Z") return DateTime{time->ticks, DateTimeKind::Utc};

    // The sign is skipped here and checked below; the zone has at least one character by now.
    const std::optional<TimeSpan> offset = ParseClock(zone.substr(1), "HH:mm");
    if (!offset || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
    // A wall clock ahead of UTC has a plus, so it is taken off: 09:30 with "+01:00" is 08:30 UTC.
    const TimeSpan utc = time->ticks + (zone[0] == '+' ? -*offset : *offset);
    // The moment is then given in the device's own wall time, whatever offset the text had.
    return DateTime{utc + UtcOffset(), DateTimeKind::Local};
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    const Fields fields = FieldsOf(*this);
    const DateNames& names = NamesOf(culture);
    std::string text;
    while (!pattern.empty()) text += PieceText(TakePiece(pattern), fields, names);
    return text;
}

std::string DateTime::ToRoundTripText() const {
    const std::string text = ToString(ROUND_TRIP);
    if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? text + "Z" : text;
    const TimeSpan offset = UtcOffset();
    // The offset is written as a time of day without its sign, which the pattern adds as literal
    // text: minus 3.5 hours gives "-03:30".
    return text + DateTime{abs(offset)}.ToString(offset < 0s ? "-HH:mm" : "+HH:mm");
}

// The cast to days and the remainder both round towards zero, so they fit together: minus 36 hours
// is 1 day and 12 hours, "-1.12:00:00". Taking abs after the split matters, as the lowest TimeSpan
// has no positive counterpart.
std::string TimeSpanText(TimeSpan span) {
    const auto wholeDays = std::abs(duration_cast<days>(span).count());
    const DateTime clock{abs(span % days(1))};
    // The fraction is written in full, or left out when the span is in whole seconds.
    return fmt::format("{}{}{}", span < 0s ? "-" : "",
                       wholeDays > 0 ? fmt::format("{}.", wholeDays) : "",
                       clock.ToString(span % 1s == 0s ? "HH:mm:ss" : "HH:mm:ss.fffffff"));
}

std::optional<TimeSpan> TryParseTimeSpan(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    std::optional<int> wholeDays = 0;
    // A point before the first colon ends the days, and one after it begins the fraction. Without
    // a point, find gives npos, which is less than nothing, and the days stay 0.
    if (const size_t point = text.find('.'); point < text.find(':')) {
        wholeDays = TryParse<int>(text.substr(0, point));
        text.remove_prefix(point + 1);
    }
    // Looked for after the days are cut off, so that their point is not taken for the fraction's.
    const bool hasFraction = text.find('.') != text.npos;
    const auto clock = ParseClock(text, hasFraction ? "HH:mm:ss.fffffff" : "HH:mm:ss");
    // The sign is gone by now, so a negative number of days means a second one, as in
    // "--1.00:00:00".
    if (!clock || !wholeDays || *wholeDays < 0) return std::nullopt;
    // Compares in days before anything is added, since the sum below could overflow: the largest
    // span has 10,675,199 whole days, so 10,675,200 is turned down here.
    if (days(*wholeDays) > floor<days>(TimeSpan::max() - *clock)) return std::nullopt;
    const TimeSpan span = days(*wholeDays) + *clock;
    return negative ? -span : span;
}

}  // namespace Tarvo
