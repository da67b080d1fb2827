/*
 * Takes the game from one scene to the next and handles the back action. Leaving runs through the
 * exit transition, then the loading overlay if the next scene uses it, then the load itself; a
 * missing step is passed over at once. The arriving scene's controller picks up from the shared
 * journey, since the old controller does not carry over. `OnChangeScene` belongs before
 * `OnInitializedScene`, which closes the overlay that the former shows.
 */
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "ui/hooks.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/overlays/transtion_controller.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {

void UINavigationController::ChangeScene(const std::string& type, const std::string& panelType,
                                         bool async) {
    UIHooks::current().clearLoginHandle();
    ClearToastMessages();
    journey().autoPushPanel = panelType;
    loadsInBackground_ = async;
    const SceneInfo* next = SceneInfos::instance().Find(type);
    if (next == nullptr) return;
    if (!transtionPanel) return LeaveFor(*next);
    transtionPanel->Exit({this, [this, next] { LeaveFor(*next); }});
}

void UINavigationController::ChangeSceneToTitle(bool async) {
    ChangeScene(SceneInfos::instance().titleSceneType, PanelType::UNKNOWN, async);
}

void UINavigationController::ReloadScene(bool async) {
    if (journey().currSceneInfo != nullptr)
        ChangeScene(journey().currSceneInfo->name, PanelType::UNKNOWN, async);
}

void UINavigationController::LeaveFor(const SceneInfo& next) {
    // The journey moves on first, because `usesLoading` and `LoadCurrentScene` read the current
    // row: it is the next scene's setting that decides about the overlay.
    journey().prevSceneInfo = std::exchange(journey().currSceneInfo, &next);
    if (usesLoading()) {
        OpenLoadingPanel(LoadingState::Opening, {this, &UINavigationController::LoadCurrentScene});
    } else {
        LoadCurrentScene();
    }
    journey().navigationHistory.Add("SCN:" + next.name);
    journey().sceneHistory.Add(next.name);
}

void UINavigationController::LoadCurrentScene() {
    onBeforeChangeScene_.Dispatch();
    // Dropping the listeners after the dispatch is what makes them one-shot.
    onBeforeChangeScene_.RemoveAll();
    Scenes::Load(journey().currSceneInfo->sceneName, loadsInBackground_);
}

void UINavigationController::OnChangeScene() {
    if (transtionPanel) transtionPanel->ToggleVisible(false);
    if (journey().currSceneInfo == nullptr) return;
    if (!usesLoading()) return FadeIn();
    // The overlay starts in `Opened`, already covering the screen, and the fade-in waits for its
    // callback.
    OpenLoadingPanel(LoadingState::Opened, {this, &UINavigationController::FadeIn});
}

void UINavigationController::FadeIn() {
    if (!transtionPanel) return;
    transtionPanel->Enter({this, [this] { transtionPanel->ToggleVisible(false); }});
}

void UINavigationController::OnInitializedScene(const Action& callback) {
    if (journey().currSceneInfo == nullptr) return callback();
    const Action finish{this, [this, callback] {
                            ToggleLoadingPanel(false);
                            callback();
                        }};
    // Both paths end in `finish`, so the callback runs after the overlay is switched off, or at
    // once without loading.
    usesLoading() ? OpenLoadingPanel(LoadingState::Closing, finish) : finish();
}

void UINavigationController::GoBack() {
    if (isOpenedBlocker_) return;
    if (hasOpenedPanel()) {
        if (!isLoadingShown() && topPanel()->CanGoBack()) PopPanel();
        // An open panel uses up the back action even if it refuses to close, so the scene is not
        // left beneath it. A static root does not count as open.
        return;
    }
    if (journey().currSceneInfo == nullptr) return;
    if (!journey().currSceneInfo->canGoBack) return Engine::Quit();
    if (!usesLoading() || !isLoadingShown()) ChangeScene(journey().currSceneInfo->backScene);
}

bool UINavigationController::usesLoading() const {
    // Needs a current scene; callers check for one or have just set it.
    return journey().currSceneInfo->useLoading && loadingPanel;
}

bool UINavigationController::isLoadingShown() const {
    return loadingPanel && loadingPanel->state != LoadingState::Closed;
}

}  // namespace Tarvo
