/*
 * Stores a value and tells its listeners, in order, of each change to a different one.
 */
#include "storage/context/property_data.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Tarvo {

void ValueChangedEvent::Add(ValueChangedDelegate listener) {
    // Sweeps out listeners that have become empty, so they do not pile up.
    std::erase_if(listeners_, [](const ValueChangedDelegate& other) { return !other; });
    listeners_.push_back(std::move(listener));
}

void ValueChangedEvent::Remove(const ValueChangedDelegate& listener) {
    const auto latest = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    // `base()` points one past the element that the reverse search found, hence the step back.
    if (latest != listeners_.rend()) listeners_.erase(std::prev(latest.base()));
}

void ValueChangedEvent::Raise(const DataValue& newValue, const DataValue& oldValue) const {
    // Walks a copy, so a listener may add or remove listeners meanwhile; that takes effect from
    // the next `Raise`.
    for (const ValueChangedDelegate& listener : std::vector(listeners_)) {
        Guarded([&] { listener(newValue, oldValue); });
    }
}

void PropertyData::SetValue(const DataValue& value) {
    if (value == value_) return;
    // The new value is in place before the event, so a listener that reads `Value()` sees it.
    const DataValue oldValue = std::exchange(value_, value);
    onValueChanged.Raise(value, oldValue);
}

}  // namespace Tarvo
