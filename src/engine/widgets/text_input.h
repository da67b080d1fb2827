#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

class LabelWidget;

/// A one-line field that takes what is typed while its object is selected.
class TextInput : public Component, public IWidgetEvents {
public:
    /// Shows the value, or the default text while that is empty.
    Ref<LabelWidget> label;
    WidgetCallbackList onChange;
    WidgetCallbackList onSubmit;

    const std::string& value() const { return value_; }
    void SetValue(std::string value);

    /// The label's own text unless one is set.
    const std::string& defaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);

    void OnSubmit() override { onSubmit.Execute(); }

protected:
    void OnCreated() override;
    void OnInput(std::string_view text) override;
    void OnKey(KeyCode key) override;

private:
    void Show();

    std::string value_;
    std::string defaultText_;
};

}  // namespace Tarvo
