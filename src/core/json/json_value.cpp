#include "core/json/json_value.h"

#include "core/json/json.h"
#include "core/text/format.h"

namespace Tarvo {

JsonMap::JsonMap() = default;

JsonMap::JsonMap(std::initializer_list<Member> members) {
    for (const auto& [key, value] : members) (*this)[key] = value;
}

JsonValue& JsonMap::operator[](std::string_view key) {
    const auto [position, isNew] = positions_.emplace(key, members_.size());
    if (isNew) members_.emplace_back(key, nullptr);
    return members_[position->second].second;
}

const JsonValue* JsonMap::Find(std::string_view key) const {
    const auto position = positions_.find(key);
    return position == positions_.end() ? nullptr : &members_[position->second].second;
}

const JsonMap::Member* JsonMap::begin() const {
    return members_.data();
}

const JsonMap::Member* JsonMap::end() const {
    return members_.data() + members_.size();
}

bool JsonMap::operator==(const JsonMap& other) const {
    return members_ == other.members_;
}

std::string JsonValue::ToString() const {
    return std::visit(
        [this]<class T>(const T& value) -> std::string {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return ToText(value);
            } else {
                return IsNone() ? "" : Json::Serialize(*this);
            }
        },
        value_);
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value_ == other.value_;
}

}  // namespace Tarvo
