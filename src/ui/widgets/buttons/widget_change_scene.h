#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace Tarvo {

/// Makes a button change to the scene that its template names.
class WidgetChangeScene : public Component {
public:
    Ref<Button> btnChange;
    std::string sceneType;

    bool isEnabled() const { return btnChange->isEnabled(); }
    void SetIsEnabled(bool isEnabled) { btnChange->SetIsEnabled(isEnabled); }

    /// Does what a click on the button makes this component do.
    void Click();

protected:
    void OnCreated() override { btnChange->onClick.Add({this, &WidgetChangeScene::Click}); }
};

}  // namespace Tarvo
