/*
 * Runs the loading overlay and the toasts of the navigator. A push behind the overlay is a routine
 * that waits for the overlay to open, pushes the panel, waits until that has opened and then
 * closes the overlay again. Toasts live in a layer of their own above both overlays, and the list
 * of running toasts decides which ones move down when a new one arrives. The toast layer has to be
 * built before the first toast is shown.
 */
#include <algorithm>

#include "core/resources/template_util.h"
#include "engine/routine/waits.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_panel.h"
#include "scene/objects/transform_extension.h"
#include "ui/navigation/overlays/toast_message.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

/// Stands in for the depth of an overlay that the scene does not have.
constexpr int DEFAULT_OVERLAY_DEPTH = 1000;
constexpr int TOAST_DEPTH_ABOVE_OVERLAYS = 10;
constexpr float TOAST_BOX_SIZE = 100;

int DepthOf(const Ref<Component>& overlay) {
    // An overlay without a `WidgetPanel` counts like an absent one, with depth 1000.
    const WidgetPanel* panel = overlay ? overlay->object().Get<WidgetPanel>() : nullptr;
    return panel ? panel->depth : DEFAULT_OVERLAY_DEPTH;
}

Routine RunLoadingPanel(Ref<UINavigationController> navigator, LoadingState from, LoadingState to) {
    // Polls the state instead of using the callback. Without an overlay the loop ends at once and
    // just the one closing frame is waited.
    navigator->OpenLoadingPanel(from);
    while (navigator->loadingPanel && navigator->loadingPanel->state != to) co_await NextFrame();
    co_await NextFrame();
}

}  // namespace

void UINavigationController::OpenLoadingPanel(LoadingState state, Action callback) {
    // A caller's next step often hangs on the callback, so it must run even when there is nothing
    // to show. No history entry is made then.
    if (!loadingPanel) return callback();
    loadingPanel->object().SetActive(true);
    loadingPanel->Init(state, std::move(callback));
    RecordPanelEvent(true, "CommonLoading");
}

void UINavigationController::ToggleLoadingPanel(bool isOn) {
    if (!loadingPanel) return;
    loadingPanel->object().SetActive(isOn);
    // Switching on starts the opening with an empty callback; switching off deactivates the object
    // at once, with no closing motion.
    if (isOn) loadingPanel->Init(LoadingState::Opening, {});
    RecordPanelEvent(isOn, "CommonLoading");
}

RoutineOf<UINavigationController::Panel> UINavigationController::PushPanel(std::string type,
                                                                           Action onLoadingOpened,
                                                                           Action onLoadingClosed,
                                                                           Backdrop backdropType) {
    // The awaiting routine may belong to an object that outlives this scene.
    const Ref<UINavigationController> self = this;
    // The name and the callbacks are taken by value, because the routine is suspended here and may
    // outlast the caller's arguments.
    co_await RunLoadingPanel(self, LoadingState::Opening, LoadingState::Opened);
    onLoadingOpened();
    // An unknown name gives an empty panel. The wait below is then skipped, and the overlay still
    // closes and both callbacks still run.
    const Panel panel = self->PushPanel(type, backdropType);
    while (panel && !panel->isOpened()) co_await NextFrame();
    co_await NextFrame();
    co_await RunLoadingPanel(self, LoadingState::Closing, LoadingState::Closed);
    // Reaching `Closed` does not deactivate the overlay's object here, so it is switched off
    // before the caller is told.
    self->ToggleLoadingPanel(false);
    onLoadingClosed();
    co_return panel;
}

void UINavigationController::BuildToastLayer() {
    SceneObject& layer = object().AddChild("_PanelToastMessage");
    // With a loading overlay at 500 and no blocker, the layer gets max(500, 1000) + 10 = 1010.
    layer.Add<WidgetPanel>().depth =
        std::max(DepthOf(loadingPanel), DepthOf(blockerPanel)) + TOAST_DEPTH_ABOVE_OVERLAYS;
    toastMessageRoot_ = layer.AddChild("_Container");
    auto& box = toastMessageRoot_->Add<Widget>();
    box.size = Vec2(TOAST_BOX_SIZE);
    box.PinTo(layer, Pivot::Top, {0, -TOAST_BOX_SIZE / 2});
}

void UINavigationController::ShowToastMessage(const std::string& message, const Template& source,
                                              int id) {
    const Ref<ToastMessage> toast = source.Instantiate(toastMessageRoot_.get()).Get<ToastMessage>();
    // The new toast joins the list only after this loop, so it keeps its own place. If toasts of
    // heights 40 and 60 follow a first one, the first ends 100 lower.
    for (const Ref<ToastMessage>& older : toastMessages_) {
        TransformExtension::AddLocalPositionY(older->transform(), -toast->height);
    }
    toastMessages_.push_back(toast);
    toast->id = id;
    if (!message.empty()) toast->SetMessage(message, id);
    // The toast reports its end through this callback, which takes it off the list and destroys
    // it.
    toast->Show({toast.get(), [this, toast] { EndToast(*toast); }});
}

void UINavigationController::ShowToastMessage(const std::string& message,
                                              const std::string& templatePath, int id) {
    // A path that gives no template shows nothing.
    if (const Template source = TemplateUtil::Load(templatePath)) {
        ShowToastMessage(message, source, id);
    }
}

void UINavigationController::EndToast(ToastMessage& toast) {
    // Taken off the list first, so later toasts no longer try to move an object that is going
    // away. The remaining toasts keep their positions.
    std::erase(toastMessages_, Ref<ToastMessage>(toast));
    toast.Stop();
    toast.object().Destroy();
}

bool UINavigationController::HasToastMessage(int id) const {
    return std::ranges::any_of(toastMessages_,
                               [id](const Ref<ToastMessage>& toast) { return toast->id == id; });
}

void UINavigationController::ClearToastMessages() {
    // The list is emptied before the first `Stop`, so the loop walks a private copy and
    // `HasToastMessage` is already false.
    for (const Ref<ToastMessage>& toast : std::exchange(toastMessages_, {})) toast->Stop();
}

}  // namespace Tarvo
