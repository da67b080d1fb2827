/*
 * Carries a panel from its push to its removal. Opening waits for a delay and the forward tweens,
 * closing plays them in reverse, and the first tweener alone signals the end of either. In
 * between, the navigator passes in the config of the top panel, and the panel shows itself if that
 * config is its own or steps back if it is not. Flags make opening and closing happen once, and
 * `isDestroyed_` stops steps that arrive after removal. Whoever changes the order of hooks, relays
 * and pops should mind that handlers may push further panels.
 */
#include "ui/navigation/ui_panel_controller.h"

#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "engine/widgets/button.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/tweeners/color_tweeners.h"
#include "engine/widgets/tweeners/widget_tweener.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_event_listener.h"
#include "engine/widgets/widget_panel.h"
#include "scene/objects/transform_extension.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/util/render_queue_modifier.h"
#include "ui/util/widget_util.h"

namespace Tarvo {
namespace {

/// How far a backdrop reaches beyond each side of the screen.
constexpr float BACKDROP_OVERHANG = 10;

// The action is held by value, as the routine outlives the call that started it.
Routine CallAfterFrames(Action action, int frames) {
    for (int i = 0; i < frames; ++i) co_await EndOfFrame();
    action();
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

void FadeAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) WidgetUtil::FadeActive(*object, active);
    }
}

/// A dialog with such a backdrop covers what lies below it.
bool Dims(PanelBackdropType backdrop) {
    return backdrop == PanelBackdropType::Gray || backdrop == PanelBackdropType::Black;
}

}  // namespace

void UIPanelController::OnCreated() {
    Prepare();
    OnAwake();
}

void UIPanelController::Prepare() {
    for (SceneObject& child : object().children()) {
        // A scene's root panel is pushed, and given its backdrop, before it is created.
        if (!child.activeSelf() || (backdropWidget_ && &backdropWidget_->object() == &child))
            continue;
        // Children that are inactive now are left out, so opening does not switch them on.
        visibleChildren_.emplace_back(child);
        if (auto* tweener = child.Get<WidgetTweener>()) uiTweeners_.emplace_back(tweener);
    }
    if (!config.deactivateOnStart) return;
    SetAllActive(visibleChildren_, false);
    for (WidgetRect* rect : WidgetUtil::GetUIRects(object())) {
        // The alpha is kept before it is zeroed: a rect at 0.8 waits at 0 and gets 0.8 back in
        // `DoOpen`.
        uiRects_.push_back({rect, rect->alpha()});
        rect->SetAlpha(0);
    }
}

void UIPanelController::OnTeardown() {
    isDestroyed_ = true;
    openningTask_.Stop();
    navigationController = nullptr;
}

void UIPanelController::OnFirstFrame() {
    // With `manuallyStart` the panel stays unopened until something calls `Open`.
    if (!config.manuallyStart) Open();
}

void UIPanelController::Open() {
    // The flag is never reset here, so repeated calls start a single opening.
    if (isDestroyed_ || std::exchange(isOpenning_, true)) return;
    openningTask_ = StartAfterDelay({this, &UIPanelController::DoOpen});
}

Task UIPanelController::StartAfterDelay(const Action& action, int frame) {
    return Task(CallAfterFrames({this, [action] { action(); }}, frame));
}

void UIPanelController::DoOpen() {
    if (config.deactivateOnStart) {
        for (const auto& [rect, alpha] : uiRects_) {
            // The alphas return before the children are activated, so they do not appear at zero.
            if (rect) rect->SetAlpha(alpha);
        }
        SetAllActive(visibleChildren_, true);
    }
    Guarded([this] { OnBeforeOpenning(); });
    // The hook may have removed this panel, in which case no tween or relay may follow.
    if (isDestroyed_) return;
    if (uiTweeners_.empty()) return CompleteOpening();
    for (const Ref<WidgetTweener>& tweener : uiTweeners_) {
        tweener->PlayForward();
        tweener->ResetToBeginning();
    }
    // The other tweeners are not waited for, so one that runs longer than the first is still
    // moving when the panel counts as opened.
    uiTweeners_.front()->onFinished.AddOnce({this, &UIPanelController::CompleteOpening});
}

void UIPanelController::CompleteOpening() {
    if (isDestroyed_) return;
    // Must precede the start hooks. The blocker has no count, so if a hook pushed another panel,
    // lowering it afterwards would take away that panel's blocker.
    LowerBlocker();
    OnStart();
    onStart.Execute();
    // Set last, so a routine waiting on `isOpened` goes on only after the start handlers have run.
    isOpened_ = true;
}

void UIPanelController::LowerBlocker() {
    // Giving up the hold makes this happen once per push. A panel removed long after opening thus
    // leaves alone a blocker that another panel has raised since.
    if (std::exchange(holdsBlocker_, false)) navigationController->ToggleBlockerPanel(false);
}

void UIPanelController::Close(bool closeImmediate) {
    // A second call, even an immediate one, does nothing while the first is still playing its
    // tweens.
    if (std::exchange(isClosing_, true)) return;
    Guarded([this] { OnBeforeClosing(); });
    if (closeImmediate || uiTweeners_.empty()) return CompleteClosing();

    // A second tap must not buy or claim anything again; the backdrop still covers what is below.
    for (TouchBox* box : object().GetAllInBranch<TouchBox>()) {
        if (!backdropWidget_ || &box->object() != &backdropWidget_->object())
            box->SetEnabled(false);
    }
    for (const Ref<WidgetTweener>& tweener : uiTweeners_) tweener->PlayReverse();
    uiTweeners_.front()->onFinished.AddOnce({this, &UIPanelController::CompleteClosing});
    FadeAnsweredDim(uiTweeners_.front()->duration);
}

void UIPanelController::TakeDimOver() {
    // Concerns only a panel that has not opened yet and brings a dimming backdrop of its own.
    if (isOpened_ || !Dims(config.backdropType)) return;
    takesDim_ = true;
    for (const Ref<WidgetTweener>& tweener : uiTweeners_) tweener->Sample(0, false);
}

void UIPanelController::FadeAnsweredDim(float duration) const {
    // Only the top panel may fade the one below, since otherwise another dialog still covers it.
    if (!navigationController || navigationController->topPanel().get() != this) return;
    const auto& panels = navigationController->panels();
    if (panels.size() < 2) return;
    // With three panels this is index 1, the one directly under the top.
    const UIPanelController& below = *panels[panels.size() - 2];
    if (!below.keepsHidden_ || !below.backdropWidget_) return;
    auto& fade = TweenAlpha::Begin(below.backdropWidget_->object(), duration, 0);
    fade.stepsEvenly = true;
}

void UIPanelController::CompleteClosing() {
    Guarded([this] { OnClose(); });
    // Read now, because `backdropWidget_` is cleared a few lines below.
    const bool handsDim = handsDimOver_ && backdropWidget_;
    visibleChildren_.clear();
    uiTweeners_.clear();
    uiRects_.clear();
    backdropWidget_ = nullptr;
    backdropTouch_ = nullptr;
    // A local reference, because the pop destroys this panel's object and teardown empties the
    // member.
    const Ref<UINavigationController> navigator = navigationController;
    if (navigator) navigator->PopPanel(*this);
    // Remembers the top left by the pop. If the top differs after `onClose`, a handler has pushed
    // a panel, and that one takes over the dim.
    const Ref<UIPanelController> below = navigator ? navigator->topPanel() : nullptr;
    onClose.Execute();
    if (handsDim && navigator && navigator->topPanel() != below)
        navigator->topPanel()->TakeDimOver();
    onClosed.Execute();
    OnAfterClosing();
    isClosed_ = true;
}

void UIPanelController::OnAfterClosing() {
    onStart.Clear();
    onClose.Clear();
    onClosed.Clear();
}

void UIPanelController::OnPanelPushed(const std::string& panelType,
                                      UINavigationController& navigator, int depth, int z,
                                      std::optional<PanelBackdropType> backdropType) {
    panelType_ = panelType;
    navigationController = navigator;
    panelDepth_ = depth;
    SetDepth(depth);
    TransformExtension::SetLocalPositionZ(transform(), static_cast<float>(z));
    // A backdrop given with the push wins over the one in the config.
    SetBackdrop(backdropType.value_or(config.backdropType));
    holdsBlocker_ = !config.disableBlockerPanel;
    // Blocks input while the panel opens; `CompleteOpening` or an early removal lifts it again.
    if (holdsBlocker_) navigator.ToggleBlockerPanel(true);
}

// A panel that goes before it has opened would otherwise leave the screen blocked for good.
void UIPanelController::OnPanelRemoved() {
    // Set first, so a pending `DoOpen` or tween callback finds the flag and returns.
    isDestroyed_ = true;
    openningTask_.Stop();
    LowerBlocker();
    object().Destroy();
}

void UIPanelController::SetDepth(int depth) {
    if (!uiPanel) uiPanel = object().Get<WidgetPanel>();
    if (!uiPanel) uiPanel = object().Add<WidgetPanel>();
    // Nested panels move by the same amount and keep their distance. From depth 10 with a child at
    // 12, a push at 155 gives a shift of 145 and puts the child at 157.
    const int shift = depth - uiPanel->depth;
    if (config.fixChildPanelDepth) {
        for (auto* nested :
             uiPanel->object().GetAllInBranch<WidgetPanel>(Search::IncludeInactive)) {
            nested->depth += shift;
        }
    }
    uiPanel->depth = depth;
}

void UIPanelController::SetBackdrop(PanelBackdropType type) {
    const Template source = PanelBackdropTemplates::instance().Find(type);
    // Types without a template give no backdrop, and `CatchFallThroughTouchEvent` then has nothing
    // to attach to.
    if (!source) return;
    SceneObject& backdrop = source.Instantiate(&object());
    SetBackdrop(backdrop);
    backdropWidget_ = backdrop.Get<Widget>();
    backdropTouch_ = backdrop.Get<Button>();
    backdropWidget_->SetAnchor(object(), -BACKDROP_OVERHANG, -BACKDROP_OVERHANG, BACKDROP_OVERHANG,
                               BACKDROP_OVERHANG);
    if (config.fixBackdropSize) {
        // The fraction is cut off, not rounded: 1300.6 becomes 1300.
        backdropWidget_->size = glm::trunc(TouchBox::Of(backdrop).LocalBounds().size());
    }
    for (std::size_t i = 0; i < renderQueueModifiers.size(); ++i) {
        if (renderQueueModifiers[i]) {
            renderQueueModifiers[i]->SetTarget(backdropWidget_);
        } else {
            Log::Warning("renderQueueModifiers[{}] is NULL", i);
        }
    }
}

void UIPanelController::SetBackdrop(SceneObject& backdrop) {
    if (auto* widget = backdrop.Get<Widget>()) widget->depth = BACKDROP_DEPTH_2D;
    TransformExtension::SetLocalPositionZ(backdrop.transform(), BACKDROP_DEPTH_3D);
}

void UIPanelController::CatchFallThroughTouchEvent(Action callback, bool onClick) {
    if (!backdropTouch_) return;
    if (onClick) return backdropTouch_->onClick.Set(std::move(callback));
    WidgetEventListener::Of(backdropTouch_->object()).onPress = [callback](bool isDown) {
        // Reacts to the press alone; the release also arrives here and is ignored.
        if (isDown) callback();
    };
}

void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig) {
    SceneObject& self = object();
    // Compares addresses, not contents, so two panels with equal settings are still told apart.
    if (&topPanelConfig == &config) {
        BeforeShow(self.activeSelf());
        // Read after `BeforeShow` and before the activation, so `OnShow` learns whether the panel
        // was really hidden.
        const bool wasHidden = !self.activeSelf();
        self.SetActive(true);
        OnShow(wasHidden);
        AfterShow(self.activeSelf());
        return;
    }
    BeforeHide(self.activeSelf());
    // Looping motions stop only under a dimming backdrop; under other panels they keep running.
    if (Dims(topPanelConfig.backdropType)) RestMotions();
    if (topPanelConfig.hidePreviousPanels && !config.alwaysShow) {
        const bool wasShown = self.activeSelf();
        self.SetActive(false);
        OnHide(wasShown);
    }
    AfterHide(self.activeSelf());
}

void UIPanelController::BeforeShow(bool /*visible*/) {
    // The lists are emptied while being used, so the next time the panel is covered they are
    // gathered afresh.
    for (const Ref<WidgetTweener>& motion : std::exchange(restingMotions_, {})) {
        if (motion) motion->SetEnabled(true);
    }
    const std::vector<Ref<SceneObject>> hidden = std::exchange(disabledTargets_, {});
    // With `keepsHidden_` the targets are forgotten without being faded in, and stay hidden.
    if (!keepsHidden_) FadeAll(hidden, true);
}

void UIPanelController::RestMotions() {
    // A filled list means the motions already rest, as when a second dialog opens above the first.
    if (!restingMotions_.empty()) return;
    for (WidgetTweener* motion : object().GetAllInBranch<WidgetTweener>()) {
        // Motions that play once may finish, and those already disabled are not recorded, so
        // `BeforeShow` will not start them by mistake.
        if (motion->style == WidgetTweener::Style::Once || !motion->enabled()) continue;
        motion->SetEnabled(false);
        restingMotions_.emplace_back(motion);
    }
}

void UIPanelController::BeforeHide(bool /*visible*/) {
    // Keeps the first record while more panels pile up. Gathering again could miss targets that
    // this panel has already hidden.
    if (!disabledTargets_.empty()) return;
    for (const Ref<SceneObject>& target : autoHideTargets) {
        // A target that was already off is not recorded, so it stays off when the panel returns to
        // the top.
        if (target && target->activeSelf()) disabledTargets_.push_back(target);
    }
    FadeAll(disabledTargets_, false);
}

}  // namespace Tarvo
