/*
 * Fills the callback slots of the core, storage and interface layers with functions that forward
 * to localization, analytics, sound, vibration, ads and social services. `ConnectHooks` runs three
 * groups of plain assignments, so running it again replaces the wiring instead of stacking it. The
 * forwarding functions look up their target only when they are called, whereas the device's locale
 * is read while connecting, so the host must exist by then.
 */
#include "app/startup/hooks.h"

#include "app/startup/g.h"
#include "core/device/engine_util.h"
#include "core/resources/streaming_asset_util.h"
#include "core/text/globalization.h"
#include "core/time/time_util.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "services/ads/ad_control.h"
#include "services/analytics/analytic_control.h"
#include "services/social/social_achieve_keys.h"
#include "services/social/social_control.h"
#include "storage/hooks.h"
#include "ui/feedback/sound_util.h"
#include "ui/feedback/vibration_control.h"
#include "ui/hooks.h"
#include "ui/localization/localization_pack.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

/// Apart from the game screen's own notice, which is 1.
constexpr int LINK_FAILURE_TOAST = 2;

/// One notice at a time, however often the link is tapped.
void ShowLinkFailure() {
    const Ref<UINavigationController> navigator = UINavigationController::instance();
    // The id looked up here is the one passed to `ShowToastMessage` below, which is how a tap
    // during a notice gets dropped. Without a navigator the failure goes unshown.
    if (!navigator || navigator->HasToastMessage(LINK_FAILURE_TOAST)) return;
    navigator->ShowToastMessage(LocalizationPack::Get("@link.cannot_open"), "UI/WidgetFeedbackItem",
                                LINK_FAILURE_TOAST);
}

void ConnectCoreHooks() {
    const DeviceLocale locale = Host::current().device().locale();
    // The name joins language and country with an underscore, so "en" and "US" give "en_US". It is
    // set once; a later change of the device's locale does not reach it from here.
    GlobalizationUtil::cultures().currentCulture =
        Culture::FromName(locale.language + "_" + locale.country);
    TimeUtil::localize = [](const std::string& text) { return LocalizationPack::Get(text); };
    StreamingAssetUtil::onFailure = [](const std::string& name, const std::string& reason) {
        AnalyticControl::RecordCustomException(name, reason, "");
    };
    EngineUtil::onOpenFailure = ShowLinkFailure;
}

void ConnectStorageHooks() {
    StorageHooks::current().setUseSFX = [](bool on) { SoundUtil::switches().useSFX = on; };
    StorageHooks::current().setUseBGM = [](bool on) { SoundUtil::switches().useBGM = on; };
    StorageHooks::current().setVibrationEnabled = [](bool on) {
        VibrationControl::switches().enabled = on;
    };
    StorageHooks::current().setNoAdsPurchased = [](bool on) { AdControl::SetNoAdsPurchased(on); };
    StorageHooks::current().submitBestScore = [](int score) {
        SocialControl::instance().SetScore(SocialAchieveKeys::LEADER_SCORE(), score);
    };
    // Either flag alone counts as an interruption. Both are read at each call, so the answer
    // follows their present state.
    StorageHooks::current().isInterrupted = [] {
        return G::flags().isPaused || G::flags().isOpenedAds;
    };
}

void ConnectUIHooks() {
    UIHooks::current().showBanner = [](bool forceReload) { AdControl::ShowBanner(forceReload); };
    UIHooks::current().hideBanner = [] { AdControl::HideBanner(false); };
    UIHooks::current().isBannerVisible = [] { return AdControl::isVisibleBanner(); };
    UIHooks::current().clearLoginHandle = [] { SocialControl::instance().ClearLoginHandle(); };
}

}  // namespace

void ConnectHooks() {
    ConnectCoreHooks();
    ConnectStorageHooks();
    ConnectUIHooks();
}

}  // namespace Tarvo
