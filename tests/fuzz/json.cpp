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

/// Equal trees, where numbers count by their value.
bool SameValue(const JsonValue& a, const JsonValue& b) {
    if (const auto number = NumberOf(a)) return *number == NumberOf(b);
    if (const JsonList* list = a.As<JsonList>()) {
        const JsonList* other = b.As<JsonList>();
        return other && std::ranges::equal(*list, *other, SameValue);
    }
    if (const JsonMap* map = a.As<JsonMap>()) {
        const JsonMap* other = b.As<JsonMap>();
        return other && std::ranges::equal(*map, *other, [](const auto& x, const auto& y) {
                   return x.first == y.first && SameValue(x.second, y.second);
               });
    }
    return a == b;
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
    // What is read is written so that the strict reader reads it back as the same value.
    Require(SameValue(Json::DeserializeStrictly(Json::Serialize(forgiven)), forgiven));

    try {
        const JsonValue strict = Json::DeserializeStrictly(json);
        Require(strict == forgiven);
    } catch (const FormatError&) {
    }
    return 0;
}
