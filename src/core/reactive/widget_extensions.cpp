#include "core/reactive/widget_extensions.h"

namespace Tarvo::Reactive::ReactiveWidgetExtensions {
namespace {

using Events = ObservableWidgetEventTrigger;
using Texts = ObservableUIInputTrigger;

/// Asks the target's trigger for a stream.
template <class Trigger, class Request, class... Args>
auto StreamOf(Ref<Object> target, Request Trigger::*request, Args... args) {
    using Stream = std::invoke_result_t<decltype(request), Trigger&, Args...>;
    const Ref<Component> component = target.As<Component>();
    const Ref<SceneObject> object = component ? component->object() : target.As<SceneObject>();
    if (!object) return Stream::Empty();
    auto* existing = object->Get<Trigger>();
    return std::invoke(request, existing ? *existing : object->Add<Trigger>(), args...);
}

}  // namespace

Observable<std::string> OnChangeAsObservable(Ref<TextInput> input) {
    return StreamOf(input, &Texts::OnChangeAsObservable, input);
}

Observable<std::string> OnSubmitTextAsObservable(Ref<TextInput> input) {
    return StreamOf(input, &Texts::OnSubmitAsObservable, input);
}

Observable<Nothing> OnSubmitAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnSubmitAsObservable);
}

Observable<Nothing> OnClickAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnClickAsObservable);
}

Observable<Nothing> OnDoubleClickAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDoubleClickAsObservable);
}

Observable<bool> OnHoverAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnHoverAsObservable);
}

Observable<bool> OnPressAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnPressAsObservable);
}

Observable<bool> OnSelectAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnSelectAsObservable);
}

Observable<float> OnScrollAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnScrollAsObservable);
}

Observable<Nothing> OnDragStartAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDragStartAsObservable);
}

Observable<Vec2> OnDragAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDragAsObservable);
}

Observable<Nothing> OnDragOverAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDragOverAsObservable);
}

Observable<Nothing> OnDragOutAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDragOutAsObservable);
}

Observable<Nothing> OnDragEndAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDragEndAsObservable);
}

Observable<Ref<SceneObject>> OnDropAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnDropAsObservable);
}

Observable<KeyCode> OnKeyAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnKeyAsObservable);
}

Observable<bool> OnTooltipAsObservable(Ref<Object> target) {
    return StreamOf(target, &Events::OnTooltipAsObservable);
}

}  // namespace Tarvo::Reactive::ReactiveWidgetExtensions
