#include "core/reactive/widget_triggers.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/touch_box.h"

namespace Tarvo::Reactive {

void StreamTrigger::CompleteStreams() {
    for (const Action& complete : std::exchange(completions_, {})) Guarded(complete);
}

bool ObservableWidgetEventTrigger::isColliderEnabled() const {
    const Component* shape = object().Get<TouchBox>();
    if (!shape) shape = object().Get<Collider>();
    return shape && shape->enabled();
}

Observable<std::string> ObservableUIInputTrigger::OnChangeAsObservable(Ref<TextInput> input) {
    input_ = input;
    if (!input) return Observable<std::string>::Empty();
    input->onChange.Add(NAMED_CALLBACK(Change));
    return change_.AsObservable();
}

Observable<std::string> ObservableUIInputTrigger::OnSubmitAsObservable(Ref<TextInput> input) {
    input_ = input;
    if (!input) return Observable<std::string>::Empty();
    input->onSubmit.Add(NAMED_CALLBACK(Submit));
    return submit_.AsObservable();
}

void ObservableUIInputTrigger::Change() {
    if (input_) change_.Next(std::string(input_->value()));
}

void ObservableUIInputTrigger::Submit() {
    if (input_) submit_.Next(std::string(input_->value()));
}

}  // namespace Tarvo::Reactive
