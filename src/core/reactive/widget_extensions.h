#pragma once

#include "core/reactive/widget_triggers.h"
#include "engine/widgets/text_input.h"

/// The events of a scene object, or of a component's object, as streams; the trigger that they need
/// is added on demand. Without a target, a stream completes at once.
namespace Tarvo::Reactive::ReactiveWidgetExtensions {

Observable<std::string> OnChangeAsObservable(Ref<TextInput> input);
Observable<std::string> OnSubmitTextAsObservable(Ref<TextInput> input);

/// The submit stream of an input field carries its text.
template <std::convertible_to<Ref<TextInput>> Input>
Observable<std::string> OnSubmitAsObservable(Input&& input) {
    return OnSubmitTextAsObservable(input);
}

Observable<Nothing> OnSubmitAsObservable(Ref<Object> target);
Observable<Nothing> OnClickAsObservable(Ref<Object> target);
Observable<Nothing> OnDoubleClickAsObservable(Ref<Object> target);
Observable<bool> OnHoverAsObservable(Ref<Object> target);
Observable<bool> OnPressAsObservable(Ref<Object> target);
Observable<bool> OnSelectAsObservable(Ref<Object> target);
Observable<float> OnScrollAsObservable(Ref<Object> target);
Observable<Nothing> OnDragStartAsObservable(Ref<Object> target);
Observable<Vec2> OnDragAsObservable(Ref<Object> target);
Observable<Nothing> OnDragOverAsObservable(Ref<Object> target);
Observable<Nothing> OnDragOutAsObservable(Ref<Object> target);
Observable<Nothing> OnDragEndAsObservable(Ref<Object> target);
Observable<Ref<SceneObject>> OnDropAsObservable(Ref<Object> target);
Observable<KeyCode> OnKeyAsObservable(Ref<Object> target);
Observable<bool> OnTooltipAsObservable(Ref<Object> target);

}  // namespace Tarvo::Reactive::ReactiveWidgetExtensions
