#include <cmath>

#include <fmt/format.h>

#include "core/json/json.h"
#include "core/text/number_text.h"
#include "core/text/unicode.h"

namespace Tarvo::Json {
namespace {

/// Appends the text of each kind of node.
struct Writer {
    std::string json;

    void Write(const JsonValue& value) { std::visit(*this, value.variant()); }

    void operator()(std::nullptr_t) { json += "null"; }
    void operator()(bool value) { json += value ? "true" : "false"; }
    void operator()(std::integral auto value) { json += NumberText(value); }
    void operator()(std::floating_point auto value) {
        json += std::isfinite(value) ? NumberText(value, "R") : "null";
    }

    void operator()(const std::string& text) {
        json += '"';
        for (const char16_t unit : Unicode::ToUtf16(text)) WriteUnit(unit);
        json += '"';
    }

    void operator()(const JsonList& list) {
        json += '[';
        for (const JsonValue& element : list) {
            if (&element != list.data()) json += ',';
            Write(element);
        }
        json += ']';
    }

    void operator()(const JsonMap& map) {
        json += '{';
        for (const JsonMap::Member& member : map) {
            if (&member != map.begin()) json += ',';
            (*this)(member.first);
            json += ':';
            Write(member.second);
        }
        json += '}';
    }

    void WriteUnit(char16_t unit) {
        switch (unit) {
            case u'"': json += "\\\""; break;
            case u'\\': json += "\\\\"; break;
            case u'\b': json += "\\b"; break;
            case u'\f': json += "\\f"; break;
            case u'\n': json += "\\n"; break;
            case u'\r': json += "\\r"; break;
            case u'\t': json += "\\t"; break;
            default:
                if (unit >= u' ' && unit <= u'~') {
                    json += static_cast<char>(unit);
                } else {
                    json += fmt::format("\\u{:04x}", static_cast<int>(unit));
                }
        }
    }
};

}  // namespace

std::string Serialize(const JsonValue& value) {
    Writer writer;
    writer.Write(value);
    return std::move(writer.json);
}

}  // namespace Tarvo::Json
