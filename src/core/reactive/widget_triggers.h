#pragma once

#include <string>
#include <variant>

#include "core/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

class TextInput;

namespace Reactive {

/// What the stream of an event without a value emits.
using Nothing = std::monostate;

/// A component whose streams complete when it is destroyed.
class StreamTrigger : public Component {
public:
    /// On an object that was never active, this is the only notice of the end.
    ~StreamTrigger() override { CompleteStreams(); }

protected:
    template <class T>
    Subject<T> NewStream() {
        Subject<T> subject;
        completions_.emplace_back([subject] { subject.Complete(); });
        return subject;
    }

    void OnDestroyed() override { CompleteStreams(); }

private:
    void CompleteStreams();

    std::vector<Action> completions_;
};

/// The widget events of its object as streams. All but a drag's start, moves and end pass only
/// while the object's touch box, or else its collider, is enabled.
class ObservableWidgetEventTrigger : public StreamTrigger, public IWidgetEvents {
public:
    Observable<Nothing> OnSubmitAsObservable() const { return submit_.AsObservable(); }
    Observable<Nothing> OnClickAsObservable() const { return click_.AsObservable(); }
    Observable<Nothing> OnDoubleClickAsObservable() const { return doubleClick_.AsObservable(); }
    Observable<bool> OnHoverAsObservable() const { return hover_.AsObservable(); }
    Observable<bool> OnPressAsObservable() const { return press_.AsObservable(); }
    Observable<bool> OnSelectAsObservable() const { return select_.AsObservable(); }
    Observable<float> OnScrollAsObservable() const { return scroll_.AsObservable(); }
    Observable<Nothing> OnDragStartAsObservable() const { return dragStart_.AsObservable(); }
    Observable<Vec2> OnDragAsObservable() const { return drag_.AsObservable(); }
    Observable<Nothing> OnDragOverAsObservable() const { return dragOver_.AsObservable(); }
    Observable<Nothing> OnDragOutAsObservable() const { return dragOut_.AsObservable(); }
    Observable<Nothing> OnDragEndAsObservable() const { return dragEnd_.AsObservable(); }
    Observable<Ref<SceneObject>> OnDropAsObservable() const { return drop_.AsObservable(); }
    Observable<KeyCode> OnKeyAsObservable() const { return key_.AsObservable(); }
    Observable<bool> OnTooltipAsObservable() const { return tooltip_.AsObservable(); }

private:
    void OnSubmit() override { Push(submit_, {}); }
    void OnClick() override { Push(click_, {}); }
    void OnDoubleClick() override { Push(doubleClick_, {}); }
    void OnHover(bool isOver) override { Push(hover_, isOver); }
    void OnPress(bool pressed) override { Push(press_, pressed); }
    void OnSelect(bool selected) override { Push(select_, selected); }
    void OnScroll(float delta) override { Push(scroll_, delta); }
    void OnDragStart() override { dragStart_.Next({}); }
    void OnDrag(Vec2 delta) override { drag_.Next(delta); }
    void OnDragOver(SceneObject& /*dragged*/) override { Push(dragOver_, {}); }
    void OnDragOut(SceneObject& /*dragged*/) override { Push(dragOut_, {}); }
    void OnDragEnd() override { dragEnd_.Next({}); }
    void OnDrop(SceneObject& dragged) override { Push(drop_, dragged); }
    void OnKey(KeyCode key) override { Push(key_, key); }
    void OnTooltip(bool show) override { Push(tooltip_, show); }

    template <class T>
    void Push(const Subject<T>& stream, const std::type_identity_t<T>& value) const {
        if (isColliderEnabled()) stream.Next(value);
    }

    bool isColliderEnabled() const;

    Subject<Nothing> submit_ = NewStream<Nothing>();
    Subject<Nothing> click_ = NewStream<Nothing>();
    Subject<Nothing> doubleClick_ = NewStream<Nothing>();
    Subject<bool> hover_ = NewStream<bool>();
    Subject<bool> press_ = NewStream<bool>();
    Subject<bool> select_ = NewStream<bool>();
    Subject<float> scroll_ = NewStream<float>();
    Subject<Nothing> dragStart_ = NewStream<Nothing>();
    Subject<Vec2> drag_ = NewStream<Vec2>();
    Subject<Nothing> dragOver_ = NewStream<Nothing>();
    Subject<Nothing> dragOut_ = NewStream<Nothing>();
    Subject<Nothing> dragEnd_ = NewStream<Nothing>();
    Subject<Ref<SceneObject>> drop_ = NewStream<Ref<SceneObject>>();
    Subject<KeyCode> key_ = NewStream<KeyCode>();
    Subject<bool> tooltip_ = NewStream<bool>();
};

/// The text of the input field that was last asked about, whenever it changes or is submitted.
/// Without a field, a stream completes at once.
class ObservableUIInputTrigger : public StreamTrigger {
public:
    Observable<std::string> OnChangeAsObservable(Ref<TextInput> input);
    Observable<std::string> OnSubmitAsObservable(Ref<TextInput> input);

private:
    void Change();
    void Submit();

    Ref<TextInput> input_;
    Subject<std::string> change_ = NewStream<std::string>();
    Subject<std::string> submit_ = NewStream<std::string>();
};

}  // namespace Reactive
}  // namespace Tarvo
