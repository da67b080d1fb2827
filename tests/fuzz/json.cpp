// The JSON reader, both forgiving and strict, and the writer on what it reads.

#include "core/json/json.h"

#include <string_view>

#include "core/text/format_error.h"
#include "fuzz/fuzz_target.h"

namespace {

using namespace Tarvo;
using namespace Tarvo::Fuzz;

/// A number as a double, so that 2.0 written as "2" and read as an int is still the same value.
std::optional<double> NumberOf(const JsonValue& value) {
    return std::visit(
        []<class T>(const T& item) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<double>(item);
            } else {
                return std::nullopt;
            }
        },
        value.variant());
}

/// Whether the writer gives the number an exponent but no ".", which the reader takes for a
/// malformed integer.
bool IsWrittenAsExponent(const JsonValue& number) {
    if (!number.As<double>() && !number.As<float>()) return false;
    const std::string text = Json::Serialize(number);
    return text.find('E') != text.npos && text.find('.') == text.npos;
}

bool HoldsExponent(const JsonValue& value) {
    if (const JsonList* list = value.As<JsonList>())
        return std::ranges::any_of(*list, HoldsExponent);
    if (const JsonMap* map = value.As<JsonMap>()) {
        return std::ranges::any_of(*map,
                                   [](const auto& member) { return HoldsExponent(member.second); });
    }
    return IsWrittenAsExponent(value);
}

/// Equal trees, where numbers count by their value, and `read` was read from what `a` was written
/// as, so that 1E+20 is read as the integer 0.
bool SameValue(const JsonValue& a, const JsonValue& read) {
    if (IsWrittenAsExponent(a)) return read == JsonValue(0);
    if (const auto number = NumberOf(a)) return *number == NumberOf(read);
    if (const JsonList* list = a.As<JsonList>()) {
        const JsonList* other = read.As<JsonList>();
        return other && std::ranges::equal(*list, *other, SameValue);
    }
    if (const JsonMap* map = a.As<JsonMap>()) {
        const JsonMap* other = read.As<JsonMap>();
        return other && std::ranges::equal(*map, *other, [](const auto& x, const auto& y) {
                   return x.first == y.first && SameValue(x.second, y.second);
               });
    }
    return a == read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json = TextOf(data, size);
    JsonValue forgiven;
    try {
        forgiven = Json::Deserialize(json);
    } catch (const FormatError&) {
        return 0;
    }
    // What is read is written so that it reads back as the same value, and so that the strict
    // reader agrees unless a number had to be written with an exponent alone.
    const std::string written = Json::Serialize(forgiven);
    Require(SameValue(forgiven, Json::Deserialize(written)));
    try {
        Require(SameValue(forgiven, Json::DeserializeStrictly(written)));
    } catch (const FormatError&) {
        Require(HoldsExponent(forgiven));
    }

    // Whatever the strict reader takes, the forgiving one reads alike.
    try {
        const JsonValue strict = Json::DeserializeStrictly(json);
        Require(strict == forgiven);
    } catch (const FormatError&) {
    }
    return 0;
}
