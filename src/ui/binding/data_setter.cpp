/*
 * Connects a component to one key of the data context and passes its values on. Creation tries the
 * lookup at once; if that finds no data, enabling starts a routine that retries at the end of each
 * frame until there is some. Subscribing then sends the present value through the same handler as
 * later changes.
 */
#include "ui/binding/data_setter.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/routine/waits.h"
#include "storage/context/data_context.h"

namespace Tarvo {

void DataSetter::OnEnabled() {
    if (data_) return Subscribe();
    if (!taskWaitDataContextReady_.running())
        taskWaitDataContextReady_ = StartRoutine(WaitForKey());
}

void DataSetter::OnDisabled() {
    if (keepLiveOnDisabled) return;
    taskWaitDataContextReady_.Stop();
    Unsubscribe();
}

void DataSetter::LookUp() {
    const DataContext* context = DataContext::context();
    if (!context) return;
    data_ = context->GetData(dataTypeKey);
    // A context is enough to get here: `data_` may still be null when OnAwake runs.
    if (!std::exchange(isAwaken_, true)) OnAwake();
}

Routine DataSetter::WaitForKey() {
    while (!data_) {
        co_await EndOfFrame();
        LookUp();
    }
    Subscribe();
}

void DataSetter::Subscribe() {
    // Removing first keeps a single registration when the component is enabled again after
    // `keepLiveOnDisabled` left it subscribed.
    Unsubscribe();
    data_->onValueChanged.Add({this, &DataSetter::OnValueChanged});
    OnValueChanged(data_->Value(), {});
    isDataInitialized_ = true;
}

void DataSetter::Unsubscribe() {
    if (data_) data_->onValueChanged.Remove({this, &DataSetter::OnValueChanged});
}

void DataSetter::LogUnconvertible(const DataValue& value, const std::type_info& type,
                                  const DataValue& fallback) const {
    Log::Warning(
        "[TARVO::DataSetterOf<T>] OnValueChanged:: Couldn't convert new value '{}' to type '{}', "
        "using default value: {}",
        value.ToString(), type == typeid(std::string) ? "string" : ShortTypeName(type),
        fallback.ToString());
}

void DataSetter::LogNotApplied(std::string_view step, std::string_view value,
                               const std::exception& error) const {
    Log::Warning("{}", error.what());
    Log::Info("[{}] {}:: {} {}", ShortTypeName(typeid(*this)), step, name(), value);
}

}  // namespace Tarvo
