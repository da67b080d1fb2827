#pragma once

#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {

/// The component at the root of every full scene. It wakes before the scene's panels do, so they
/// find the game's data in place, and it handles the back key and the pause notices.
class SceneBase : public Component, public IBackButtonTarget {
public:
    Ref<UINavigationController> navigationController;

    bool CanGoBack() override { return true; }
    /// Goes to the top panel, else to the back scene, else quits.
    void GoBack() override;

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnBeforeChangeScene();
    virtual void OnTeardown() {}
    virtual void ProcApplicationPause();
    /// Not called while a full-screen ad is open: its panel resumes the sound itself.
    virtual void ProcApplicationResume();

private:
    void OnCreated() final;
    void Wake();
    void OnBeforeFirstFrame() final { OnStart(); }
    void OnDestroyed() final { OnTeardown(); }
    void OnPauseNotice(bool paused) final;
};

}  // namespace Tarvo
