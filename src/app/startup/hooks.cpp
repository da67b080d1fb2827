#include "app/startup/hooks.h"

#include "app/startup/g.h"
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

namespace Tarvo {
namespace {

void ConnectCoreHooks() {
    const DeviceLocale locale = Host::current().device().locale();
    GlobalizationUtil::currentCulture = Culture::FromName(locale.language + "_" + locale.country);
    TimeUtil::localize = [](const std::string& text) { return LocalizationPack::Get(text); };
    StreamingAssetUtil::onFailure = [](const std::string& name, const std::string& reason) {
        AnalyticControl::RecordCustomException(name, reason, "");
    };
}

void ConnectStorageHooks() {
    StorageHooks::setUseSFX = [](bool on) { SoundUtil::useSFX = on; };
    StorageHooks::setUseBGM = [](bool on) { SoundUtil::useBGM = on; };
    StorageHooks::setVibrationEnabled = [](bool on) { VibrationControl::enabled = on; };
    StorageHooks::setNoAdsPurchased = [](bool on) { AdControl::SetNoAdsPurchased(on); };
    StorageHooks::submitBestScore = [](int score) {
        SocialControl::instance().SetScore(SocialAchieveKeys::LEADER_SCORE(), score);
    };
    StorageHooks::isInterrupted = [] { return G::isPaused || G::isOpenedAds; };
}

void ConnectUIHooks() {
    UIHooks::showBanner = [](bool forceReload) { AdControl::ShowBanner(forceReload); };
    UIHooks::hideBanner = [] { AdControl::HideBanner(false); };
    UIHooks::isBannerVisible = [] { return AdControl::isVisibleBanner(); };
    UIHooks::clearLoginHandle = [] { SocialControl::instance().ClearLoginHandle(); };
}

}  // namespace

void ConnectHooks() {
    ConnectCoreHooks();
    ConnectStorageHooks();
    ConnectUIHooks();
}

}  // namespace Tarvo
