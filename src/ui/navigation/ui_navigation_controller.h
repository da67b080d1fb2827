#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/circular_buffer.h"
#include "core/messaging/relay.h"
#include "ui/navigation/overlays/loading_controller.h"
#include "ui/navigation/panel_type.h"
#include "ui/navigation/ui_panel_controller.h"

namespace Tarvo {

struct SceneInfo;
class ToastMessage;
class TranstionControllerBase;

/// A scene's stack of panels, with its input blocker, overlays and toasts, and the way to the next
/// scene. It sits on the object of the `WidgetRoot`.
class UINavigationController : public Component {
public:
    using Panel = Ref<UIPanelController>;
    using History = CircularBuffer<std::string>;
    using Backdrop = std::optional<PanelBackdropType>;

    static constexpr int STATIC_PANEL_DEPTH_2D = 50;
    static constexpr int DYNAMIC_PANEL_DEPTH_2D = 150;
    static constexpr int STEP_PANEL_DEPTH_2D = 5;
    static constexpr int STEP_PANEL_DEPTH_3D = -600;

    /// The first panel is set up only by `ManualAwake`.
    bool useManualAwake = false;
    /// The first panel is pushed as `rootPanelType` instead of being found below this object.
    bool isDynamicRoot = false;
    std::string rootPanelType;
    /// Each of these may be absent.
    Ref<TranstionControllerBase> transtionPanel;
    Ref<LoadingControllerBase> loadingPanel;
    Ref<WidgetPanel> blockerPanel;

    /// The current scene's navigator; empty in a scene without one.
    static Ref<UINavigationController> instance() { return instance_; }

    void ManualAwake() { SetInitialPanel(); }
    bool isInitialized() const { return isInitialized_; }

    // Panels

    /// Returns the panel at once, before it opens. An unknown name logs an error and gives none.
    Panel PushPanel(const std::string& type, Backdrop backdropType = {});
    Panel PushPanel(const std::string& type, const Callback<UIPanelController&>& onPushed,
                    Backdrop backdropType = {});
    /// As above, for a panel whose class the opener knows.
    template <class T>
    Ref<T> PushPanel(const std::string& type) {
        return PushPanel(type).As<T>();
    }
    /// Pushes behind the loading overlay, and ends when that has closed again.
    RoutineOf<Panel> PushPanel(std::string type, Action onLoadingOpened, Action onLoadingClosed,
                               Backdrop backdropType = {});

    /// These remove panels without their closing hooks; the objects end with the frame.
    Panel PopPanel();
    Panel PopPanel(UIPanelController& panel);
    std::vector<Panel> PopToPanel(const std::string& type);
    std::vector<Panel> PopToRootPanel();

    /// The uppermost panel of that name or, with `reverse`, the lowest.
    Panel GetPanel(const std::string& type, bool reverse = false) const;
    /// Bottom first.
    const std::vector<Panel>& panels() const { return panels_; }
    Panel rootPanel() const { return rootPanel_; }
    Panel topPanel() const { return panels_.empty() ? Panel() : panels_.back(); }
    const std::string& topPanelType() const { return topPanelType_; }
    bool isStaticPanelTop() const { return topPanelType_ == PanelType::STATIC; }
    bool hasOpenedPanel() const;
    /// False for every panel of a scene that has a loading overlay.
    bool IsTopPanel(const UIPanelController& panel) const;

    /// Throws `std::logic_error` without a root panel.
    void AssertRootPanel() const;

    /// There is no count: the last call wins.
    void ToggleBlockerPanel(bool isOn);
    Ref<SceneObject> GetBlockerPanel() const;
    bool hasBlockerPanel() const { return static_cast<bool>(blockerPanel); }
    bool isOpenedBlocker() const { return isOpenedBlocker_; }

    // Scenes

    /// `panelType` is pushed once the next scene's root panel has opened. With `async`, the next
    /// scene is loaded in the background while this one runs on for a frame.
    void ChangeScene(const std::string& type, const std::string& panelType = PanelType::UNKNOWN,
                     bool async = false);
    void ChangeSceneToTitle(bool async = false);
    void ReloadScene(bool async = false);
    /// The arrival step, for the scene's start-up.
    void OnChangeScene();
    /// Closes the loading overlay of an arrival.
    void OnInitializedScene(const Action& callback = {});
    /// Dispatched once, just before the next scene is loaded.
    RelayLink<>& onBeforeChangeScene() { return onBeforeChangeScene_.link(); }
    /// The rows of the scenes that the last change left and entered; null before there is one.
    static const SceneInfo* prevScene() { return journey().prevSceneInfo; }
    static const SceneInfo* scene() { return journey().currSceneInfo; }

    /// Pops the top panel, goes to the back scene or quits.
    void GoBack();

    // Overlays

    bool hasLoadingPanel() const { return static_cast<bool>(loadingPanel); }
    Ref<LoadingControllerBase> GetLoadingPanel() const { return loadingPanel; }
    /// Calls back when the overlay has reached `state`; at once when there is no overlay.
    void OpenLoadingPanel(LoadingState state, Action callback = {});
    void ToggleLoadingPanel(bool isOn);

    /// An empty message keeps the template's own text.
    void ShowToastMessage(const std::string& message, const Template& source, int id = -1);
    void ShowToastMessage(const std::string& message, const std::string& templatePath, int id = -1);
    void ShowToastMessage(const Template& source, int id = -1) { ShowToastMessage("", source, id); }
    void ShowToastMessage(const std::string& templatePath, int id = -1) {
        ShowToastMessage("", templatePath, id);
    }
    bool HasToastMessage() const { return !toastMessages_.empty(); }
    bool HasToastMessage(int id) const;
    void ClearToastMessages();

    // History, kept across scenes

    static const History& GetNavigationHistory() { return journey().navigationHistory; }
    static const History& GetSceneHistory() { return journey().sceneHistory; }
    static const History& GetPanelHistory() { return journey().panelHistory; }
    static int GetNavigationHistoryCount() { return journey().navigationHistory.Count(); }
    static int GetSceneHistoryCount() { return journey().sceneHistory.Count(); }
    static int GetPanelHistoryCount() { return journey().panelHistory.Count(); }
    static std::string GetNavigationHistoryLog() { return journey().navigationHistory.ToString(); }
    static std::string GetSceneHistoryLog() { return journey().sceneHistory.ToString(); }
    static std::string GetPanelHistoryLog() { return journey().panelHistory.ToString(); }

protected:
    void OnCreated() override;

private:
    static void RecordPanelEvent(bool isOn, const std::string& name);

    void SetInitialPanel();
    void SetStaticRootPanel();
    void PushArrivalPanel();
    void ApplyTopPanelConfigToPanels(const UIPanelControllerConfig& topPanelConfig);
    Panel Remove(std::size_t index);
    void ShowNewTop();
    int TopZ() const { return static_cast<int>(panels_.size()) * STEP_PANEL_DEPTH_3D; }

    void LeaveFor(const SceneInfo& next);
    void LoadCurrentScene();
    void FadeIn();
    bool usesLoading() const;
    bool isLoadingShown() const;

    void BuildToastLayer();
    void EndToast(ToastMessage& toast);

    /// Where the game has been, which outlasts each scene's controller.
    struct Journey {
        const SceneInfo* prevSceneInfo = nullptr;
        const SceneInfo* currSceneInfo = nullptr;
        std::string autoPushPanel = PanelType::UNKNOWN;
        History navigationHistory{40};
        History sceneHistory{10};
        History panelHistory{20};
    };
    /// The current game's.
    static Journey& journey();

    static inline Ref<UINavigationController> instance_;

    bool isInitialized_ = false;
    bool isOpenedBlocker_ = false;
    bool loadsInBackground_ = false;
    std::string topPanelType_;
    int dynamicDepth_ = DYNAMIC_PANEL_DEPTH_2D;
    Panel rootPanel_;
    std::vector<Panel> panels_;
    Relay<> onBeforeChangeScene_;
    Ref<SceneObject> toastMessageRoot_;
    std::vector<Ref<ToastMessage>> toastMessages_;
};

}  // namespace Tarvo
