/*
 * Holds what the ad services share: the consent, kept in encrypted preferences, and the
 * announcements, which reach a listener once because each dispatch is followed by emptying its
 * relay.
 */
#include "services/ads/ad_service_impl.h"

#include "core/device/engine_util.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo {

bool AdServiceImpl::GetGDPRConsent() {
    return EncryptedPrefs::GetInt(PF_KEY_GDPR_CONSENT) == 1;
}

void AdServiceImpl::SetGDPRConsent(bool confirm) {
    EncryptedPrefs::SetInt(PF_KEY_GDPR_CONSENT, confirm ? 1 : 0);
}

bool AdServiceImpl::available() const {
    // Asks the virtual isInited, so the base itself, which answers false, is not available even
    // with a connection.
    return isInited() && EngineUtil::CanUseInternet();
}

void AdServiceImpl::FetchAll() {
    FetchInterstitial();
    FetchRewardVideo();
}

void AdServiceImpl::AnnounceInitialized() {
    onInitialized_.Dispatch(true);
    onInitialized_.RemoveAll();
}

void AdServiceImpl::AnnounceOpened(float seconds) {
    onOpenedAd_.Dispatch(seconds);
    onOpenedAd_.RemoveAll();
}

}  // namespace Tarvo
