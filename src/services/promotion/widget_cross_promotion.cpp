/*
 * Takes a promotion tile from loading the catalogue to playing a clip. The automatic path runs
 * from AutoStart through Init and OnStarted to Show, which picks an app; Play then starts its clip
 * from disk or downloads it first. Results come back through callbacks, perhaps much later, so
 * flags record what is wanted and what is under way, and a pick number sorts out answers that
 * belong to an earlier app.
 */
#include "services/promotion/widget_cross_promotion.h"

#include "core/device/engine_util.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/video_decoder.h"
#include "engine/video/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/texture_widget.h"
#include "services/analytics/analytic_control.h"
#include "services/analytics/analytic_helper.h"
#include "services/files/persistent_asset_provider.h"
#include "services/http/exchange.h"
#include "services/http/request_util.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/navigation/ui_panel_controller.h"

namespace Tarvo {
namespace {

/// All tiles share one pacing counter.
constexpr const char* COUNTER = "common";

bool HasNoAds() {
    return GameData::instance().IsPurchasedNoAds();
}

}  // namespace

void WidgetCrossPromotion::OnCreated() {
    lblTitle->SetText("");
    btnOpen->onClick.Add({this, &WidgetCrossPromotion::OnClick_Open});
    texVideo->SetEnabled(false);
    // StartClip activates the object again once a clip can play.
    object().SetActive(false);
    if (!autoStart) return;

    panel_ = object().GetInParents<UIPanelController>();
    // A panel that is yet to open starts the tile through its signal. With no panel, or one
    // already open, there is nothing to wait for.
    if (panel_ && !panel_->isOpened()) {
        panel_->onStart.Add({this, &WidgetCrossPromotion::AutoStart});
    } else {
        AutoStart();
    }
}

void WidgetCrossPromotion::OnEnabled() {
    // Resumes a wanted clip when the object is enabled again. Enabling done by StartClip itself is
    // skipped, as Show would lead back into StartClip before it had finished.
    if (visible_ && !isActivating_ && !HasNoAds()) Show({}, true);
}

void WidgetCrossPromotion::AutoStart() {
    if (HasNoAds()) return;
    GameData::instance().IncrCrossPromotionCount(COUNTER);
    Init(usePanelName && panel_ ? panel_->GetPanelType() : location,
         {this, &WidgetCrossPromotion::OnStarted});
}

void WidgetCrossPromotion::Init(std::string currentLocation, const Callback<bool>& onLoad) {
    // For a player without ads, as for a call during a fetch, onLoad is not called at all.
    if (HasNoAds() || isWatingData_) return;
    currentLocation_ = std::move(currentLocation);
    // Set by a fetch that brought data; after one that brought none, the next Init asks again.
    if (isFetchedData_) return onLoad(PromotionControl::hasData());

    isWatingData_ = true;
    const auto blocked = useBlockerPanel ? UINavigationController::instance() : nullptr;
    if (blocked) blocked->ToggleBlockerPanel(true);
    const Callback<bool> onFetched{this, [this, onLoad](bool hasData) {
                                       isWatingData_ = false;
                                       isFetchedData_ = hasData;
                                       onLoad(hasData);
                                   }};
    // The blocker has to come down even if the tile is gone by then.
    PromotionControl::CheckData(GameSettings::instance().crossPromotionDataUrl(),
                                [blocked, onFetched](bool hasData) {
                                    if (blocked) blocked->ToggleBlockerPanel(false);
                                    onFetched(hasData);
                                });
}

void WidgetCrossPromotion::OnStarted(bool /*hasData*/) {
    // Neither this check nor the next dispatches onInitialized_. Missing data needs no test here,
    // since Play then answers false and that is dispatched.
    if (!UINavigationController::instance() || (panel_ && panel_->willDispose())) return;
    if (!GameData::instance().CanShowCrossPromotion(COUNTER)) return;
    const auto afterShow = [this](bool shown) {
        // The count is kept when nothing was shown, so a failed show does not use up the chance.
        if (shown) GameData::instance().ResetCrossPromotionCount(COUNTER);
        onInitialized_.Dispatch(shown);
    };
    // A fault in showing one tile must not take the panel's start with it.
    Guarded([&] { Show({this, afterShow}, false); });
}

void WidgetCrossPromotion::Show(const Callback<bool>& onShow, bool useLastData) {
    // Set before Play, since a download that ends later looks here to learn whether the tile is
    // still wanted.
    visible_ = true;
    if (type != MediaType::video) return;
    if (!useLastData) {
        data_ = PromotionControl::Get(false);
        // From now on a download begun for the previous app counts as outdated, and the cleared
        // flags let the new app load its own clip.
        ++pickCount_;
        isWatingMedia_ = hasMedia_ = false;
        texVideo->SetEnabled(false);
    }
    Play([this, onShow](bool isPlaying) {
        if (isPlaying) OnShown();
        onShow(isPlaying);
    });
}

void WidgetCrossPromotion::Hide() {
    // The loaded clip is kept, so a later Show with useLastData plays it without fetching it
    // again.
    visible_ = false;
    if (type == MediaType::video) video->Stop();
}

void WidgetCrossPromotion::Click() {
    if (visible_ && hasMedia_) OnClick_Open();
}

void WidgetCrossPromotion::OnClick_Open() {
    if (!data_) return;
    AnalyticHelper::ReportCrossPromotionClick(currentLocation_, data_->appBundleId);
    AnalyticControl::TrackPromotionClickDownload(data_->appId.empty() ? data_->appLink
                                                                      : data_->appId);
    if (!data_->appId.empty()) {
        EngineUtil::OpenMarket(data_->appId);
    } else if (IsWebAddress(data_->appLink)) {
        // Any other kind of link would let the catalogue open files and programs.
        EngineUtil::OpenUrl(data_->appLink);
    }
}

void WidgetCrossPromotion::Play(const Callback<bool>& onPlaying) {
    // The test of data_ has to come before its clip address is read, and ClipFile further down
    // relies on it as well.
    if (!PromotionControl::hasData() || !data_ || !IsWebAddress(data_->vidClip) ||
        !Host::current().video().IsAvailable()) {
        return onPlaying(false);
    }
    // The download under way answers the callback it was started with; this one is dropped.
    if (isWatingMedia_) return;
    if (hasMedia_ || PersistentAssetProvider::impl->IsExists(ClipFile()))
        return onPlaying(StartClip());
    FetchClip(onPlaying);
}

void WidgetCrossPromotion::FetchClip(const Callback<bool>& onPlaying) {
    isWatingMedia_ = true;
    // The pick number and the file name are taken now, since data_ may describe another app when
    // the bytes arrive.
    const auto onBytes = [this, onPlaying, pick = pickCount_,
                          file = ClipFile()](const std::string& bytes) {
        // Bytes for an earlier pick are stored too, so that clip is on disk if its app comes up
        // again, but they leave the flags of the current pick alone.
        const bool isStored =
            !bytes.empty() && PersistentAssetProvider::impl->WriteBytes(file, bytes);
        if (pick != pickCount_) return onPlaying(false);
        isWatingMedia_ = !isStored;
        // Testing visible_ before StartClip means that a clip arriving after Hide stays on disk,
        // unplayed, until the next Show.
        onPlaying(isStored && visible_ && StartClip());
    };
    RequestUtil::ByteFor(*this, data_->vidClip, std::nullopt, AnswerLimit::CLIP, {this, onBytes});
}

bool WidgetCrossPromotion::StartClip() {
    // Once the clip is loaded, a replay skips SetFile and goes straight on.
    if (!hasMedia_ && !video->SetFile(ClipFile())) {
        // The cache never expires, so a file that is no clip must not stay in it.
        PersistentAssetProvider::impl->RemoveFile(ClipFile());
        return false;
    }
    hasMedia_ = true;
    texVideo->SetMainTexture(video->texture());
    texVideo->SetEnabled(true);
    isActivating_ = true;
    object().SetActive(true);
    isActivating_ = false;
    video->Play();
    return true;
}

std::filesystem::path WidgetCrossPromotion::ClipFile() const {
    const std::string_view url = data_->vidClip;
    // The name comes from the part after the last slash: an address ending in /ads/clip1.mp4 gives
    // clip1.mp4. Without a slash, npos + 1 wraps to 0 and the whole text is taken.
    return RequestUtil::GetCacheFilepath(url.substr(url.rfind('/') + 1)).concat(".mp4");
}

// Runs after every successful Play, so a replay on enabling reports another view. A successful
// Play also guarantees that data_ is set.
void WidgetCrossPromotion::OnShown() {
    Log::Info("    [WidgetCrossPromotion] Show:: onFetched:: success=true , {}", data_->appName);
    lblTitle->SetText(data_->appName);
    AnalyticHelper::ReportCrossPromotionView(currentLocation_, data_->appBundleId);
}

}  // namespace Tarvo
