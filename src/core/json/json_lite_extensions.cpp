#include "core/json/json.h"
#include "core/text/format.h"
#include "core/text/number_text.h"

namespace Tarvo::JsonLiteExtensions {

std::string GetString(const JsonMap& dict, std::string_view key, std::string_view defaultValue) {
    const JsonValue* value = dict.Find(key);
    if (!value) return std::string(defaultValue);
    if (value->IsNone()) throw FormatError(Format("The member \"{0}\" is null", key));
    return value->ToString();
}

int GetInt(const JsonMap& dict, std::string_view key, int defaultValue) {
    return dict.Find(key) ? Parse<int>(GetString(dict, key)) : defaultValue;
}

std::vector<const JsonMap*> GetDictionaryList(const JsonMap& dict, std::string_view key) {
    const JsonValue* value = dict.Find(key);
    if (!value) return {};
    const auto* list = value->As<JsonList>();
    if (!list) throw FormatError(Format("The member \"{0}\" is not a list", key));

    std::vector<const JsonMap*> maps;
    maps.reserve(list->size());
    for (const JsonValue& element : *list) {
        const auto* map = element.As<JsonMap>();
        if (!map && !element.IsNone()) {
            throw FormatError(Format("The list \"{0}\" holds more than objects", key));
        }
        maps.push_back(map);
    }
    return maps;
}

}  // namespace Tarvo::JsonLiteExtensions
