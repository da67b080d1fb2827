#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvo {

class JsonValue;

using JsonList = std::vector<JsonValue>;

/// The members of a JSON object, in the order in which their keys were first added.
class JsonMap {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonMap();
    JsonMap(std::initializer_list<Member> members);

    /// The key's value, which is added as none when the key is new.
    JsonValue& operator[](std::string_view key);
    /// Null for a missing key.
    const JsonValue* Find(std::string_view key) const;

    size_t size() const { return positions_.size(); }
    bool empty() const { return positions_.empty(); }
    const Member* begin() const;
    const Member* end() const;

    bool operator==(const JsonMap& other) const;

private:
    std::vector<Member> members_;
    std::map<std::string, size_t, std::less<>> positions_;
};

/// A node of a JSON tree. The reader gives none, bool, int64_t, double, std::string, JsonList and
/// JsonMap; floats and the largest unsigned numbers keep their kind so that they are written right.
class JsonValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, int64_t, uint64_t, float, double,
                                 std::string, JsonList, JsonMap>;

    JsonValue(std::nullptr_t = nullptr) {}
    JsonValue(float value) : value_(value) {}
    JsonValue(double value) : value_(value) {}
    JsonValue(const char* text) : value_(std::string(text)) {}
    JsonValue(std::string_view text) : value_(std::string(text)) {}
    JsonValue(std::string text) : value_(std::move(text)) {}
    JsonValue(JsonList list) : value_(std::move(list)) {}
    JsonValue(JsonMap map) : value_(std::move(map)) {}

    template <std::integral T>
    JsonValue(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            value_ = value;
        } else if constexpr (std::is_same_v<T, char>) {
            value_ = std::string(1, value);
        } else if (std::in_range<int64_t>(value)) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }

    bool IsNone() const { return std::holds_alternative<std::nullptr_t>(value_); }

    /// Null when the node is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }

    const Variant& variant() const { return value_; }

    /// A text as it is, "True" or "False", a number's digits, a list or map as JSON; none is empty.
    std::string ToString() const;

    bool operator==(const JsonValue& other) const;

private:
    Variant value_;
};

}  // namespace Tarvo
