#pragma once

#include "ui/binding/data_setter.h"
#include "ui/util/ui_span.h"

namespace Tarvo {

class Button;
class Toggle;

/// Base of the bindings that switch something by a flag, or by its opposite.
class FlagBinding : public DataSetterOf<bool> {
public:
    bool reversed = false;

protected:
    virtual void Switch(bool isOn) = 0;

    using DataSetterOf::OnValueChanged;
    void OnValueChanged(const bool& value) override { Switch(value != reversed); }
    std::string Describe(const bool& value) const override;
};

/// Enables a button, or shows it. Set `keepLiveOnDisabled` when it hides its own object.
class BindUIButton : public FlagBinding {
public:
    enum class ControlType { toggleActive, toggleEnable };

    Ref<Button> uiButton;
    ControlType controlType = ControlType::toggleEnable;

protected:
    void Switch(bool isOn) override;
};

/// Sets a toggle's value.
class BindUIToggle : public FlagBinding {
public:
    Ref<Toggle> uiToggle;

protected:
    void Switch(bool isOn) override;
};

/// Shows an object. Set `keepLiveOnDisabled` when it hides its own.
class BindObjectToggle : public FlagBinding {
public:
    Ref<SceneObject> go;

protected:
    void Switch(bool isOn) override;
};

/// Tells a span whether the banner is there.
class BindUISpan : public FlagBinding {
public:
    Ref<UISpan> uiSpan;

protected:
    void Switch(bool isOn) override { uiSpan->Apply(isOn); }
};

}  // namespace Tarvo
