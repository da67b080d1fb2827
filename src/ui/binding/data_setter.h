#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/messaging/relay.h"
#include "core/resources/reflection_util.h"
#include "engine/scene/component.h"
#include "storage/context/property_data.h"

namespace Tarvo {

/// Follows one key of the current data context while it is enabled, starting with the key's
/// present value. It waits silently for a context or a key that does not exist yet.
class DataSetter : public Component {
public:
    std::string dataTypeKey;
    /// Whether it goes on following while it is switched off.
    bool keepLiveOnDisabled = false;

    /// Tells its listeners after each value has been applied.
    RelayLink<>& onChanged() { return onChanged_.link(); }

    bool isDataInitialized() const { return isDataInitialized_; }

protected:
    /// Runs once, when the key has first been looked up in a context.
    virtual void OnAwake() {}
    virtual void OnValueChanged(const DataValue& /*newValue*/, const DataValue& /*oldValue*/) {}

    void LogUnconvertible(const DataValue& value, const std::type_info& type,
                          const DataValue& fallback) const;
    void LogNotApplied(std::string_view step, std::string_view value,
                       const std::exception& error) const;

    void OnCreated() override { LookUp(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { Unsubscribe(); }

    Relay<> onChanged_;

private:
    void LookUp();
    Routine WaitForKey();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<IDataProvider> data_;
    bool isDataInitialized_ = false;
    bool isAwaken_ = false;
    RoutineHandle taskWaitDataContextReady_;
};

/// A `DataSetter` that converts each value to a `T`; one that cannot be converted is warned of and
/// counts as `T{}`. A failure to apply a value is logged, and the widget keeps what it showed.
template <class T>
class DataSetterOf : public DataSetter {
protected:
    virtual void OnValueChanged(const T& newValue) = 0;

    /// The value, and what the component makes of it, for the log.
    virtual std::string Describe(const T& value) const { return ToText(value); }

    void OnValueChanged(const DataValue& newValue, const DataValue& /*oldValue*/) override {
        Apply("OnValueChanged", Convert(newValue));
        onChanged_.Dispatch();
    }

    void Apply(std::string_view step, const T& value) {
        try {
            OnValueChanged(value);
        } catch (const std::exception& error) {
            LogNotApplied(step, Describe(value), error);
        }
    }

private:
    T Convert(const DataValue& value) const {
        if (const T* same = value.As<T>()) return *same;
        try {
            return ReflectionUtil::GetValue<T>(value.any());
        } catch (const InvalidCastError&) {
            LogUnconvertible(value, typeid(T), T{});
            return T{};
        }
    }
};

}  // namespace Tarvo
