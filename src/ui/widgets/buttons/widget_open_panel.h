#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace Tarvo {

/// Makes a button open the panel that its template names.
class WidgetOpenPanel : public Component {
public:
    static constexpr float OPENED_NOTICE_SECONDS = 0.1f;

    Ref<Button> btnOpen;
    std::string panelType;
    /// Runs shortly after the push, unless the panel has closed by then.
    Action onOpened;
    Action onClosed;

    bool isEnabled() const { return btnOpen->isEnabled(); }
    void SetIsEnabled(bool isEnabled) { btnOpen->SetIsEnabled(isEnabled); }

    /// Does what a click on the button makes this component do.
    void Click();

protected:
    void OnCreated() override { btnOpen->onClick.Add({this, &WidgetOpenPanel::Click}); }
};

}  // namespace Tarvo
