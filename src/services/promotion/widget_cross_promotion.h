#pragma once

#include "core/messaging/relay.h"
#include "engine/scene/component.h"
#include "services/analytics/analytic_vocabulary.h"
#include "services/promotion/promotion_control.h"

namespace Tarvo {

class Button;
class LabelWidget;
class TextureWidget;
class UIPanelController;
class VideoPlayer;

/// A tile that plays the clip of one of the maker's other games and opens that game when tapped.
/// Its object is inactive until a clip plays, and stays so for a player without ads.
class WidgetCrossPromotion : public Component {
public:
    /// Only clips are shown.
    enum class MediaType { video, image };

    /// Starts when the panel above it has opened.
    bool autoStart = true;
    /// Analytics hears the panel's name in place of `location`.
    bool usePanelName = true;
    std::string location = AnalyticHelper::CrossPromotionLocations::title;
    /// Blocks input while the catalogue loads.
    bool useBlockerPanel = false;
    Ref<LabelWidget> lblTitle;
    Ref<Button> btnOpen;
    MediaType type = MediaType::video;
    Ref<VideoPlayer> video;
    Ref<TextureWidget> texVideo;

    /// Counts a chance to show, fetches the catalogue, and shows if the pacing allows it.
    void AutoStart();

    /// Fetches the catalogue; `onLoad` hears whether it has data. A call during a fetch is dropped.
    void Init(std::string currentLocation, const Callback<bool>& onLoad);

    /// `onShow` hears whether a clip plays. It hears nothing of a download that fails or is already
    /// under way.
    void Show(const Callback<bool>& onShow, bool useLastData);
    void Hide();

    /// Opens the app, if its clip is showing.
    void Click();
    void OnClick_Open();

    void DestroyWithScene() { object().Destroy(); }

    /// Dispatched with the result of the automatic show.
    RelayLink<bool>& onInitialized() { return onInitialized_.link(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnStarted(bool hasData);
    void Play(const Callback<bool>& onPlaying);
    void FetchClip(const Callback<bool>& onPlaying);
    /// Answers whether the clip could be read.
    bool StartClip();
    std::filesystem::path ClipFile() const;
    void OnShown();

    Ref<UIPanelController> panel_;
    std::string currentLocation_;
    std::optional<PromotionInfo> data_;
    /// Tells the download of the app that is shown from those of earlier picks.
    int pickCount_ = 0;
    bool isWatingData_ = false;
    bool isFetchedData_ = false;
    bool isWatingMedia_ = false;
    bool hasMedia_ = false;
    bool visible_ = false;
    bool isActivating_ = false;
    Relay<bool> onInitialized_;
};

}  // namespace Tarvo
