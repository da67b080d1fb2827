#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "ui/hooks.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/overlays/transtion_controller.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {

void UINavigationController::ChangeScene(const std::string& type, const std::string& panelType,
                                         bool async) {
    UIHooks::clearLoginHandle();
    ClearToastMessages();
    autoPushPanel_ = panelType;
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
    if (currSceneInfo_ != nullptr) ChangeScene(currSceneInfo_->name, PanelType::UNKNOWN, async);
}

void UINavigationController::LeaveFor(const SceneInfo& next) {
    prevSceneInfo_ = std::exchange(currSceneInfo_, &next);
    if (usesLoading()) {
        OpenLoadingPanel(LoadingState::Opening, {this, &UINavigationController::LoadCurrentScene});
    } else {
        LoadCurrentScene();
    }
    navigationHistory_.Add("SCN:" + next.name);
    sceneHistory_.Add(next.name);
}

void UINavigationController::LoadCurrentScene() {
    onBeforeChangeScene_.Dispatch();
    onBeforeChangeScene_.RemoveAll();
    Scenes::Load(currSceneInfo_->sceneName, loadsInBackground_);
}

void UINavigationController::OnChangeScene() {
    if (transtionPanel) transtionPanel->ToggleVisible(false);
    if (currSceneInfo_ == nullptr) return;
    if (!usesLoading()) return FadeIn();
    OpenLoadingPanel(LoadingState::Opened, {this, &UINavigationController::FadeIn});
}

void UINavigationController::FadeIn() {
    if (!transtionPanel) return;
    transtionPanel->Enter({this, [this] { transtionPanel->ToggleVisible(false); }});
}

void UINavigationController::OnInitializedScene(const Action& callback) {
    if (currSceneInfo_ == nullptr) return callback();
    const Action finish{this, [this, callback] {
                            ToggleLoadingPanel(false);
                            callback();
                        }};
    usesLoading() ? OpenLoadingPanel(LoadingState::Closing, finish) : finish();
}

void UINavigationController::GoBack() {
    if (isOpenedBlocker_) return;
    if (hasOpenedPanel()) {
        if (!isLoadingShown() && topPanel()->CanGoBack()) PopPanel();
        return;
    }
    if (currSceneInfo_ == nullptr) return;
    if (!currSceneInfo_->canGoBack) return Engine::Quit();
    if (!usesLoading() || !isLoadingShown()) ChangeScene(currSceneInfo_->backScene);
}

bool UINavigationController::usesLoading() const {
    return currSceneInfo_->useLoading && loadingPanel;
}

bool UINavigationController::isLoadingShown() const {
    return loadingPanel && loadingPanel->state != LoadingState::Closed;
}

}  // namespace Tarvo
