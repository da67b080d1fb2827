#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// What the back key acts on: a scene or a panel.
class IBackButtonTarget {
public:
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;

protected:
    ~IBackButtonTarget() = default;
};

/// Turns each press of the back key into a call on its target.
class BackButtonController : public Component {
public:
    template <class Target>
    void Init(Target& target) {
        goBack_ = {&target, [back = static_cast<IBackButtonTarget*>(&target)] {
                       if (back->CanGoBack()) back->GoBack();
                   }};
    }

protected:
    void OnFrame() override {
        if (Input::backPressed()) goBack_();
    }

private:
    Action goBack_;
};

}  // namespace Tarvo
