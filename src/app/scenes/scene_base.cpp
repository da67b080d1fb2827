/*
 * Brings a scene up once the cloud services answer, then routes the back key, scene changes and
 * pause notices. `Wake` runs the engine setup before `OnAwake`, so a derived scene may use the
 * game's data there.
 */
#include "app/scenes/scene_base.h"

#include <stdexcept>

#include "app/startup/g.h"
#include "core/device/cloud_services.h"
#include "core/messaging/event_bus.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "ui/feedback/sound_util.h"
#include "ui/navigation/navigation_tables.h"

namespace Tarvo {

// The cloud services answer at once here; elsewhere the scene wakes when they do.
void SceneBase::OnCreated() {
    CloudServices::Initialize(CloudServices::PRODUCTION, {this, &SceneBase::Wake});
}

void SceneBase::Wake() {
    if (!navigationController) throw std::logic_error("No UINavigationController found.");
    G::InitEngineSetting();
    object().Add<BackButtonController>().Init(*this);
    navigationController->onBeforeChangeScene().AddListener(
        {this, &SceneBase::OnBeforeChangeScene});
    navigationController->OnChangeScene();
    OnAwake();
}

void SceneBase::GoBack() {
    if (navigationController->hasOpenedPanel()) {
        const Ref<UIPanelController> top = navigationController->topPanel();
        // An open panel takes the key even when it refuses to go back, so the scene under it never
        // changes or quits.
        if (top->CanGoBack()) top->GoBack();
        return;
    }
    const SceneInfo* scene = UINavigationController::scene();
    if (scene == nullptr || !scene->canGoBack) return Engine::Quit();
    navigationController->ChangeScene(scene->backScene);
}

void SceneBase::OnBeforeChangeScene() {
    EventBus::Clear();
    Tweens::KillAll();
}

void SceneBase::ProcApplicationPause() {
    SoundUtil::Pause();
}

void SceneBase::ProcApplicationResume() {
    SoundUtil::Resume();
}

void SceneBase::OnPauseNotice(bool paused) {
    if (paused) {
        G::isPaused = true;
        ProcApplicationPause();
    } else if (G::isPaused || !G::isFirstLoaded) {
        G::isPaused = false;
        if (!G::isOpenedAds) ProcApplicationResume();
    } else {
        G::isFirstLoaded = false;
    }
}

}  // namespace Tarvo
