#pragma once

#include "engine/widgets/button.h"

namespace Tarvo {

/// Switches an object on or off at each click on the button beside it.
class UIButtonToggleTarget : public Component {
public:
    Ref<SceneObject> target;

protected:
    void OnBeforeFirstFrame() override {
        auto* button = object().Get<Button>();
        if (button && target) button->onClick.Add({this, &UIButtonToggleTarget::OnClick_Toggle});
    }

private:
    void OnClick_Toggle() {
        if (target) target->SetActive(!target->activeSelf());
    }
};

}  // namespace Tarvo
