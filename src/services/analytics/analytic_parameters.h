#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_value.h"

namespace Tarvo {

/// An event's parameters as texts, in the order in which they were first set.
class TextParameters {
public:
    using Entry = std::pair<std::string, std::string>;

    TextParameters() = default;
    TextParameters(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// Replaces the value of a key that is already there.
    TextParameters& Set(const std::string& key, const std::string& value);
    TextParameters& SetUnlessEmpty(const std::string& key, const std::string& value) {
        return value.empty() ? *this : Set(key, value);
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// An event's parameters as values of any kind.
using ObjectParameters = JsonMap;

/// A missing value becomes the empty text.
TextParameters ConvertParameters(const ObjectParameters& parameters);
ObjectParameters ConvertParameters(const TextParameters& parameters);

}  // namespace Tarvo
