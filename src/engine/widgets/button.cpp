/*
 * Turns press, hover, drag and enabling events into one of four states and shows it on the target.
 * The events set flags, Refresh picks the state from them, and SetState swaps the sprite at once
 * and starts a fade of the highlight that OnFrame carries on. The normal sprite's name is put
 * aside while another state's sprite covers it.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/touch_box.h"

namespace Tarvo {
namespace {

constexpr float FADE_SECONDS = 0.08f;

}  // namespace

void Button::SetIsEnabled(bool isEnabled) {
    if (std::exchange(isEnabled_, isEnabled) != isEnabled) Refresh(true);
}

void Button::Refresh(bool immediate) {
    // Until OnCreated has run there is no widget to show a state on; OnEnabled and OnDisabled also
    // come through here.
    if (!isInitialized_) return;
    using enum ButtonState;
    // The first that holds wins: disabled, then held, then hovered.
    SetState(!isEnabled_ ? Disabled : isHeld_ ? Pressed : isHovered_ ? Hover : Normal, immediate);
}

void Button::SetState(ButtonState state, bool immediate) {
    // With immediate, the same state is shown again, which picks up looks that have changed.
    if (std::exchange(state_, state) == state && !immediate) return;
    ShowSprite();
    if (!rect_) return;
    fadeProgress_ = immediate || !isActiveAndEnabled() ? 1 : 0;
    if (fadeProgress_ == 1) rect_->highlight = CurrentLook().highlight;
    // Starts from what is visible now, so a fade cut short by another state goes on without a
    // jump.
    fadeStart_ = rect_->highlight;
}

const Button::Look& Button::CurrentLook() const {
    static const Look normal;
    switch (state_) {
        case ButtonState::Hover: return hover;
        case ButtonState::Pressed: return pressed;
        case ButtonState::Disabled: return disabled;
        case ButtonState::Normal: break;
    }
    return normal;
}

void Button::ShowSprite() {
    auto* sprite = target().Get<SpriteWidget>();
    if (sprite == nullptr) return;
    if (const std::string& name = CurrentLook().sprite; !name.empty()) {
        // Only the first cover stores the name. Going from hover to pressed, when both have
        // sprites, must not take the hover sprite for the normal one.
        if (!coveredSprite_) coveredSprite_ = sprite->spriteName();
        sprite->SetSpriteName(name);
    } else if (coveredSprite_) {
        sprite->SetSpriteName(*coveredSprite_);
        coveredSprite_.reset();
    }
}

const std::string& Button::normalSprite() const {
    static const std::string none;
    // This reference is into the stored name, which goes away when the cover is lifted.
    if (coveredSprite_) return *coveredSprite_;
    const auto* sprite = target().Get<SpriteWidget>();
    return sprite ? sprite->spriteName() : none;
}

void Button::SetNormalSprite(std::string_view spriteName) {
    if (coveredSprite_) {
        // The new name waits here and is shown once the state's own sprite gives way.
        coveredSprite_ = spriteName;
    } else if (auto* sprite = target().Get<SpriteWidget>()) {
        sprite->SetSpriteName(spriteName);
    }
}

void Button::OnClick() {
    if (isEnabled()) onClick.Execute();
}

void Button::OnCreated() {
    TouchBox::Of(object());
    // An empty widget is enough to hand the highlight on to the target's children.
    auto* widget = target().Get<Widget>();
    if (widget == nullptr) widget = &target().Add<Widget>();
    rect_ = widget;
    defaultColor_ = widget->color;
    isInitialized_ = true;
}

void Button::OnEnabled() {
    // Forgets touches from before, so the button does not come back looking held or hovered.
    isHeld_ = isHovered_ = false;
    Refresh(true);
}

void Button::OnDisabled() {
    isHeld_ = isHovered_ = false;
    Refresh(true);
}

void Button::OnFrame() {
    if (fadeProgress_ == 1 || !rect_) return;
    // The cap makes the last step exactly 1, which the test above relies on to stop.
    fadeProgress_ = std::min(fadeProgress_ + Time::unscaledDelta() / FADE_SECONDS, 1.0f);
    const WidgetRect::Highlight& end = CurrentLook().highlight;
    // The squared rest makes the fade fast first and slow at the end. After 0.04 seconds a quarter
    // is left, so a scale going from 1 to 0.94 stands at 0.955.
    const float left = (1 - fadeProgress_) * (1 - fadeProgress_);
    rect_->highlight = {end.tint + (fadeStart_.tint - end.tint) * left,
                        end.scale + (fadeStart_.scale - end.scale) * left};
}

void Button::OnPress(bool isDown) {
    isHeld_ = isDown;
    Refresh(false);
}

void Button::OnHover(bool isOver) {
    isHovered_ = isOver;
    Refresh(false);
}

// A drag that scrolls a list ends in no click, so the button lets go.
void Button::OnDragOver(SceneObject& dragged) {
    // The qualified call stays with this class's OnPress, even when a subclass overrides it.
    if (&dragged == &object()) Button::OnPress(!object().GetInParents<ScrollView>());
}

void Button::OnDragOut(SceneObject& dragged) {
    if (&dragged == &object()) Button::OnPress(false);
}

}  // namespace Tarvo
