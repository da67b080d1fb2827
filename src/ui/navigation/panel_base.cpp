#include "ui/navigation/panel_base.h"

#include "storage/game/game_data.h"
#include "ui/feedback/sound_play_single.h"
#include "ui/hooks.h"

namespace Tarvo {

bool PanelBase::canShowBannerAd() const {
    return showBannerAd && !GameData::instance().IsPurchasedNoAds();
}

void PanelBase::OnBecameTopPanel() {
    if (!canShowBannerAd()) return UIHooks::hideBanner();
    const bool isVisible = UIHooks::isBannerVisible && UIHooks::isBannerVisible();
    if (forceReloadBannerAd || !isVisible) UIHooks::showBanner(forceReloadBannerAd);
}

void PanelBase::OnShow(bool /*stateChanged*/) {
    if (navigationController && navigationController->topPanel().get() == this) {
        canShowBannerAd() ? UIHooks::showBanner(false) : UIHooks::hideBanner();
    }
    auto* music = object().Get<SoundPlaySingle>();
    if (autoResumeBgmOnShow && music != nullptr) music->Play();
}

}  // namespace Tarvo
