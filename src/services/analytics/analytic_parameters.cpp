/*
 * Edits the ordered text parameters and converts them to and from the JSON form. Keys are found by
 * a linear search, which keeps the list in order.
 */
#include "services/analytics/analytic_parameters.h"

#include <algorithm>

namespace Tarvo {

TextParameters& TextParameters::Set(const std::string& key, const std::string& value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) {
        entries_.emplace_back(key, value);
    } else {
        // Replaced in place, so setting a, b and then a again leaves the order a, b.
        found->second = value;
    }
    return *this;
}

TextParameters ConvertParameters(const ObjectParameters& parameters) {
    TextParameters texts;
    for (const auto& [key, value] : parameters)
        texts.Set(key, value.IsNone() ? "" : value.ToString());
    return texts;
}

ObjectParameters ConvertParameters(const TextParameters& parameters) {
    ObjectParameters objects;
    // The initializer list does not merge equal keys; for a key listed twice the later text wins
    // here.
    for (const auto& [key, text] : parameters.entries()) objects[key] = text;
    return objects;
}

}  // namespace Tarvo
