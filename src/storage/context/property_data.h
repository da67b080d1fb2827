#pragma once

#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "storage/context/data_value.h"

namespace Tarvo {

/// Hears the new value and the old one.
using ValueChangedDelegate = Callback<const DataValue&, const DataValue&>;

/// The listeners of a value. Unlike a relay it calls them oldest first, as they stood when the
/// change began.
class ValueChangedEvent {
public:
    void Add(ValueChangedDelegate listener);
    /// Takes out the latest subscription of that listener, if there is one.
    void Remove(const ValueChangedDelegate& listener);
    /// A listener that throws is logged and stops neither the others nor the change.
    void Raise(const DataValue& newValue, const DataValue& oldValue) const;

private:
    std::vector<ValueChangedDelegate> listeners_;
};

/// An observable value.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    virtual const DataValue& Value() const = 0;
    virtual void SetValue(const DataValue& value) = 0;

    ValueChangedEvent onValueChanged;
};

/// Holds a value and raises its event whenever that becomes a different one.
class PropertyData : public IDataProvider {
public:
    explicit PropertyData(DataValue value = {}) : value_(std::move(value)) {}

    const DataValue& Value() const override { return value_; }
    void SetValue(const DataValue& value) override;

private:
    DataValue value_;
};

/// A `PropertyData` that is read as one kind.
template <class T>
class PropertyDataOf : public PropertyData {
public:
    PropertyDataOf() = default;
    explicit PropertyDataOf(const T& value) : PropertyData(value) {}

    /// The empty value of `T` while nothing of that kind is held.
    T Get() const { return Value().template Get<T>(); }
};

}  // namespace Tarvo
