#pragma once

#include <string>

#include "engine/widgets/widget_callback.h"
#include "engine/widgets/widget_events.h"
#include "engine/widgets/widget_rect.h"

namespace Tarvo {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

/// Runs its click list when its object is clicked, and shows its state on the tween target and on
/// everything inside that. It adds a touch box when the object has none. A disabled button does
/// nothing, but still keeps presses from what lies behind it.
class Button : public Component, public IWidgetEvents {
public:
    /// How one state looks.
    struct Look {
        WidgetRect::Highlight highlight{};
        /// For the tween target's sprite widget; the normal sprite when empty.
        std::string sprite{};
    };

    WidgetCallbackList onClick;
    /// The object that shows the state; the button's own when empty.
    Ref<SceneObject> tweenTarget;
    Look hover{{.tint = {}, .scale = 1.02f}};
    Look pressed{{.tint = {0.88f, 0.88f, 0.88f, 1}, .scale = 0.94f}};
    Look disabled{{.tint = {0.62f, 0.62f, 0.62f, 1}, .scale = 1}};

    /// Makes every state look like the normal one, as a backdrop's button should.
    void RemoveLooks() { hover = pressed = disabled = {}; }

    bool isEnabled() const { return isEnabled_ && enabled(); }
    void SetIsEnabled(bool isEnabled);

    ButtonState state() const { return state_; }

    /// Fades to the state's look or, with `immediate`, takes it at once.
    virtual void SetState(ButtonState state, bool immediate);

    /// The name of the sprite that the tween target shows at rest.
    const std::string& normalSprite() const;
    void SetNormalSprite(std::string_view spriteName);

    SceneObject& target() const { return tweenTarget ? *tweenTarget : object(); }

    /// Runs the click list, if the button is enabled.
    void OnClick() override;

protected:
    /// True from the creation hook on.
    bool isInitialized() const { return isInitialized_; }
    /// The colour that the tween target's widget had then.
    Color defaultColor() const { return defaultColor_; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPress(bool isDown) override;
    void OnHover(bool isOver) override;
    void OnDragOver(SceneObject& dragged) override;
    void OnDragOut(SceneObject& dragged) override;

private:
    const Look& CurrentLook() const;
    void Refresh(bool immediate);
    void ShowSprite();

    ButtonState state_ = ButtonState::Normal;
    bool isEnabled_ = true;
    bool isHeld_ = false;
    bool isHovered_ = false;
    bool isInitialized_ = false;
    Color defaultColor_;
    Ref<WidgetRect> rect_;
    WidgetRect::Highlight fadeStart_;
    float fadeProgress_ = 1;
    /// Set only while another state's sprite stands in for it.
    std::optional<std::string> coveredSprite_;
};

}  // namespace Tarvo
