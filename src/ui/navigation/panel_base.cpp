/*
 * Decides, when a panel becomes the top or is shown, whether the banner appears and the music
 * plays.
 */
#include "ui/navigation/panel_base.h"

#include "storage/game/game_data.h"
#include "ui/feedback/sound_play_single.h"
#include "ui/hooks.h"

namespace Tarvo {

bool PanelBase::canShowBannerAd() const {
    return showBannerAd && !GameData::instance().IsPurchasedNoAds();
}

void PanelBase::OnBecameTopPanel() {
    if (!canShowBannerAd()) return UIHooks::current().hideBanner();
    // The visibility hook may be unset, which counts as not visible, so the banner is requested.
    const bool isVisible =
        UIHooks::current().isBannerVisible && UIHooks::current().isBannerVisible();
    if (forceReloadBannerAd || !isVisible) UIHooks::current().showBanner(forceReloadBannerAd);
}

void PanelBase::OnShow(bool /*stateChanged*/) {
    // A panel shown beneath another leaves the banner to the top one; its music below is not bound
    // by this test.
    if (navigationController && navigationController->topPanel().get() == this) {
        canShowBannerAd() ? UIHooks::current().showBanner(false) : UIHooks::current().hideBanner();
    }
    auto* music = object().Get<SoundPlaySingle>();
    if (autoResumeBgmOnShow && music != nullptr) music->Play();
}

}  // namespace Tarvo
