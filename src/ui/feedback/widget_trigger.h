#pragma once

#include "engine/routine/waits.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "ui/tweens/tween_label_counter.h"

namespace Tarvo {

/// What the sound and the vibration of a widget share: the moments of an object's life, of its
/// input and of its value at which feedback is due. `TriggerType` names the moments.
template <class Base, class TriggerType>
class WidgetTrigger : public Base, public IWidgetEvents {
public:
    using Trigger = TriggerType;

    Trigger trigger = Trigger::OnClick;
    /// Whether to play even when the button on the same object is disabled.
    bool passCheckEnabled = false;
    /// Whether a change plays only when a toggle or a counting label has taken the value below.
    bool checkChangedValue = false;
    bool changedValueBool = true;
    float changedValueFloat = 1;

    // Over a base that has them, such as `SoundPlayBase`, these override; over `Component` they are
    // new, so neither `virtual` nor `override` fits every base.
    virtual bool canPlay() = 0;  // NOLINT(modernize-use-override)
    virtual void Play() = 0;     // NOLINT(modernize-use-override)

    void OnClick() override { PlayOn(Trigger::OnClick); }
    void OnHover(bool isOver) override {
        PlayOnEdge(isOver, Trigger::OnMouseOver, Trigger::OnMouseOut);
    }
    void OnPress(bool pressed) override {
        PlayOnEdge(pressed, Trigger::OnPress, Trigger::OnRelease);
    }
    /// Only a pointer selects, and that is no hover; losing the selection counts as leaving.
    void OnSelect(bool selected) override {
        if (!selected && canPlay()) OnHover(false);
    }

protected:
    void OnCreated() override { PlayOn(Trigger::OnAwake); }
    void OnBeforeFirstFrame() override {
        PlayOn(Trigger::OnStart);
        this->StartRoutine(ListenFromEndOfFrame());
    }
    void OnEnabled() override {
        if (trigger == Trigger::OnActivated) Play();
    }
    void OnDisabled() override {
        if (trigger == Trigger::OnDeactivated) Play();
    }

    virtual void Listen() {
        if (auto* toggle = Sibling<Toggle>()) {
            toggle->onChange.Add({this, &WidgetTrigger::OnToggleChanged});
        }
        if (auto* counter = Sibling<TweenLabelCounter>()) {
            counter->onChange.Add({this, &WidgetTrigger::OnCounterChanged});
        }
    }

    virtual void PlayForChange() { Play(); }

    void PlayOn(Trigger moment) {
        if (trigger == moment && canPlay()) Play();
    }

    bool hasDisabledButton() const {
        const auto* button = Sibling<Button>();
        return button && !button->isEnabled();
    }

    template <class T>
    T* Sibling() const {
        return this->object().template Get<T>();
    }

private:
    /// The wait lets a toggle announce the value it starts with unheard.
    Routine ListenFromEndOfFrame() {
        co_await EndOfFrame();
        Listen();
    }

    void PlayOnEdge(bool isOver, Trigger entering, Trigger leaving) {
        if (trigger == entering && std::exchange(isOver_, isOver) == isOver) return;
        PlayOn(isOver ? entering : leaving);
    }

    void OnToggleChanged() {
        const auto* toggle = Sibling<Toggle>();
        OnChanged(toggle && toggle->value() == changedValueBool);
    }

    void OnCounterChanged() {
        const auto* counter = Sibling<TweenLabelCounter>();
        OnChanged(counter && counter->value() == changedValueFloat);
    }

    void OnChanged(bool hasWantedValue) {
        if (trigger == Trigger::OnChange && canPlay() && (hasWantedValue || !checkChangedValue)) {
            PlayForChange();
        }
    }

    bool isOver_ = false;
};

}  // namespace Tarvo
