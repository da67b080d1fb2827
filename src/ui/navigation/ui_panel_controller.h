#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "engine/widgets/widget_callback.h"
#include "ui/navigation/back_button_controller.h"
#include "ui/navigation/panel_config.h"

namespace Tarvo {

class Button;
class RenderQueueModifier;
class UINavigationController;
class Widget;
class WidgetPanel;
class WidgetRect;
class WidgetTweener;

/// A screen or dialog on the navigator's stack. It opens and closes with the first tweener of each
/// of its active direct children; only the end of the first of these counts.
///
/// To get a result, the opener pushes the panel, adds a one-shot callback to `onClose` and calls
/// the panel's `Init`. The panel fills parameter 0 of `onClose` in `OnBeforeClosing`, and the
/// callbacks run once it has been popped.
class UIPanelController : public Component, public IBackButtonTarget {
public:
    static constexpr int BACKDROP_DEPTH_2D = -1;
    static constexpr float BACKDROP_DEPTH_3D = 100;

    /// The layer that carries the panel's depth; the object's own when empty.
    Ref<WidgetPanel> uiPanel;
    /// Empty until the panel is pushed, which is after `OnAwake`.
    Ref<UINavigationController> navigationController;
    UIPanelControllerConfig config;
    /// Pointed at the backdrop when there is one.
    std::vector<Ref<RenderQueueModifier>> renderQueueModifiers;
    /// Faded out and switched off while another panel is on top, and faded in again when this one
    /// is the top once more; see `WidgetUtil::FadeActive`.
    std::vector<Ref<SceneObject>> autoHideTargets;

    WidgetCallbackList onStart;
    WidgetCallbackList onClose;
    WidgetCallbackList onClosed;

    const std::string& GetPanelType() const { return panelType_; }
    const UIPanelControllerConfig& GetConfig() const { return config; }
    Ref<Widget> GetBackdrop() const { return backdropWidget_; }
    int panelDepth() const { return panelDepth_; }

    bool isOpenning() const { return isOpenning_; }
    bool isOpened() const { return isOpened_; }
    bool isClosing() const { return isClosing_; }
    bool isClosed() const { return isClosed_; }
    /// For callbacks that may arrive late.
    bool willDispose() const { return isClosing_ || isDestroyed_; }

    void Open();
    /// A panel closes once, and its buttons take no touch meanwhile. Without tweeners, or with
    /// `closeImmediate`, it is popped inside the call.
    void Close(bool closeImmediate = false);

    /// For a dialog whose answer the panel above it shows, such as the prize of a gift: the targets
    /// that the panel above hides stay hidden as it goes, and the dim fades out with it, so that
    /// the answered dialog is not seen again on its way out.
    void KeepHiddenWhenUncovered() { keepsHidden_ = true; }

    /// For a dialog that another takes the place of as it closes, such as "Start over?" whose
    /// interstitial comes as it goes, or a video whose prize does: its dim stays while the rest
    /// fades out, and the dialog that its `onClose` callbacks push takes the dim over, whole from
    /// its first picture, so that the board does not show between the two.
    void HandDimOver() { handsDimOver_ = true; }
    /// Whether the panel's pop fades all but its dim and leaves the dim whole: while it is
    /// covered, as it takes over a dim, and as it hands its own over.
    bool popKeepsDim() const { return isClosing_ ? handsDimOver_ : isOpened_ || takesDim_; }

    /// Runs `action` after that many ends of a frame.
    Task StartAfterDelay(const Action& action, int frame = 1);

    /// Routes clicks on the backdrop, or else its presses, to `callback`.
    void CatchFallThroughTouchEvent(Action callback, bool onClick = true);

    void SetBackdrop(PanelBackdropType type);
    /// Puts a backdrop that the panel built itself behind the content.
    static void SetBackdrop(SceneObject& backdrop);

    bool CanGoBack() override { return true; }
    void GoBack() override { Close(); }

    /// For diagnostics.
    virtual std::string GetPanelDescription() const { return {}; }

protected:
    virtual void Prepare();
    /// Runs before the opener's `Init`.
    virtual void OnAwake() {}
    /// An override calls it.
    virtual void OnTeardown();
    virtual void OnFirstFrame();
    virtual void OnBeforeOpenning() {}
    /// Opening has finished.
    virtual void OnStart() {}
    virtual void OnBeforeClosing() {}
    /// Closing has finished; the panel is popped next.
    virtual void OnClose() {}
    /// An override calls it.
    virtual void OnAfterClosing();
    virtual void OnBecameTopPanel() {}

    /// The steps of the top panel whenever the stack changes.
    virtual void BeforeShow(bool visible);
    virtual void OnShow(bool /*stateChanged*/) {}
    virtual void AfterShow(bool /*visible*/) {}

    /// The steps of every other panel. `OnHide` runs only under a top that hides previous panels.
    virtual void BeforeHide(bool visible);
    virtual void OnHide(bool /*stateChanged*/) {}
    virtual void AfterHide(bool /*visible*/) {}

private:
    friend class UINavigationController;

    struct FadedRect {
        Ref<WidgetRect> rect;
        float alpha;
    };

    void OnCreated() final;
    void OnBeforeFirstFrame() final { OnFirstFrame(); }
    void OnDestroyed() final { OnTeardown(); }

    void OnPanelPushed(const std::string& panelType, UINavigationController& navigator, int depth,
                       int z, std::optional<PanelBackdropType> backdropType);
    void OnPanelRemoved();
    void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig);
    void SetDepth(int depth);

    void DoOpen();
    void CompleteOpening();
    void CompleteClosing();
    /// The dialog below, when it keeps hidden under this one, its answer, lets its dim go as this
    /// one goes: the two leave the board together, and the answered dialog, which goes after its
    /// answer, takes nothing with it in one picture.
    void FadeAnsweredDim(float duration) const;
    /// Shows the dim that the dialog it replaces hands over, and the start of its opening.
    void TakeDimOver();
    void LowerBlocker();
    /// Stops the looping motions of the panel, such as a hint's turning rays, while a dialog
    /// covers it: nothing moves under a covering dialog, and a still screen costs next to nothing.
    void RestMotions();

    std::string panelType_;
    int panelDepth_ = 0;
    std::vector<Ref<SceneObject>> visibleChildren_;
    std::vector<Ref<WidgetTweener>> uiTweeners_;
    std::vector<FadedRect> uiRects_;
    std::vector<Ref<SceneObject>> disabledTargets_;
    std::vector<Ref<WidgetTweener>> restingMotions_;
    Ref<Widget> backdropWidget_;
    Ref<Button> backdropTouch_;
    Task openningTask_;
    bool holdsBlocker_ = false;
    bool keepsHidden_ = false;
    bool handsDimOver_ = false;
    bool takesDim_ = false;
    bool isOpenning_ = false;
    bool isOpened_ = false;
    bool isClosing_ = false;
    bool isClosed_ = false;
    bool isDestroyed_ = false;
};

}  // namespace Tarvo
