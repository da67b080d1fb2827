/*
 * Checks the entries of one JSON object and copies them into fields. Every read goes through
 * `Take`, which notes the name as known and finds the entry; an absent one ends the read with the
 * field untouched. The basic reads check the value with `Require` before they assign, while
 * `ReadBytes` and `ReadFormat` assign first and then check the field. `RefuseUnknownNames`
 * compares the entries with the names noted so far, and so has to come last.
 */
#include "storage/settings/settings_reader.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "storage/settings/settings.h"

namespace Tarvo {
namespace {

// Compares in 64 bits, before any narrowing: 3000000000 is refused even under the widest `int`
// range instead of wrapping to a negative number.
bool IsWholeIn(const JsonValue& value, int min, int max) {
    const auto* number = value.As<int64_t>();
    return number && *number >= min && *number <= max;
}

/// Filled with nothing, a format whose placeholders are plain gets no longer. One that does has a
/// width, which can ask for a million spaces in each placeholder.
bool TakesOneArgument(std::string_view format) {
    try {
        // "id={0}" has 6 characters and gives 3, so it passes. "{0,1000}" has 8 and gives 1000, so
        // it is refused.
        return Format(format, "").size() <= format.size();
    } catch (const FormatError&) {
        return false;
    }
}

}  // namespace

void SettingsReader::Read(std::string_view name, bool& field) {
    const JsonValue* value = Take(name);
    if (!value) return;
    // Tests the pointer and not the flag behind it, so an entry of false is accepted.
    Require(value->As<bool>(), name, "true or false");
    field = *value->As<bool>();
}

void SettingsReader::Read(std::string_view name, int& field, int min, int max) {
    const JsonValue* value = Take(name);
    if (!value) return;
    Require(IsWholeIn(*value, min, max), name, Format("a whole number from {0} to {1}", min, max));
    field = static_cast<int>(*value->As<int64_t>());
}

void SettingsReader::Read(std::string_view name, float& field, float min) {
    const JsonValue* value = Take(name);
    if (!value) return;
    // A whole number such as 5 is held as another type than 5.5, and both are wanted. The parse
    // below sees only text, so this is what proves that the entry is a number.
    const bool isNumber = value->As<int64_t>() || value->As<double>();
    const std::optional<float> number = TryParse<float>(value->ToString());
    Require(isNumber && number && *number >= min, name, Format("a number of at least {0}", min));
    field = *number;
}

void SettingsReader::Read(std::string_view name, std::string& field) {
    const JsonValue* value = Take(name);
    if (!value) return;
    Require(value->As<std::string>(), name, "a text");
    field = *value->As<std::string>();
}

void SettingsReader::Read(std::string_view name, std::vector<int>& field, int min, int max) {
    const JsonValue* value = Take(name);
    if (!value) return;
    const auto* list = value->As<JsonList>();
    const auto suits = [&](const JsonValue& item) { return IsWholeIn(item, min, max); };
    // The whole list is checked before the field is cleared, so a bad item leaves the old list
    // intact. Emptiness needs its own test because `all_of` is true for no items.
    Require(list && !list->empty() && std::ranges::all_of(*list, suits), name,
            Format("a list of one or more whole numbers from {0} to {1}", min, max));
    field.clear();
    for (const JsonValue& item : *list) field.push_back(static_cast<int>(*item.As<int64_t>()));
}

void SettingsReader::ReadBytes(std::string_view name, std::string& field, size_t size) {
    Read(name, field);
    // An absent entry is not measured. The size counts bytes, not characters, so a letter that
    // takes two bytes counts twice.
    Require(!entries_.Find(name) || field.size() == size, name,
            Format("a text of {0} bytes", size));
}

void SettingsReader::ReadFormat(std::string_view name, std::string& field) {
    Read(name, field);
    // Checks the field even when the entry is absent, so the value it already holds must be a
    // fitting format too.
    Require(TakesOneArgument(field), name, "a text with no placeholder but {0}");
}

// `expected` completes the sentence after "must be", as in: "useDebugControls" must be true or
// false.
void SettingsReader::Require(bool holds, std::string_view name, std::string_view expected) const {
    if (!holds) throw SettingsError(Format("\"{0}\" must be {1}", name, expected));
}

void SettingsReader::RefuseUnknownNames() const {
    for (const auto& [name, value] : entries_) {
        if (!known_.contains(name)) throw SettingsError(Format("\"{0}\" is not a setting", name));
    }
}

const JsonValue* SettingsReader::Take(std::string_view name) {
    // Noted whether or not the entry exists; asking twice for a name does no harm.
    known_.emplace(name);
    return entries_.Find(name);
}

}  // namespace Tarvo
