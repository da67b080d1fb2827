#pragma once

#include "ui/navigation/panel_type.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/navigation/ui_panel_controller.h"

namespace Tarvo {

/// Base of every game panel: while it is the top, it decides about the banner and the music.
class PanelBase : public UIPanelController {
public:
    bool showBannerAd = false;
    /// The banner is loaded anew whenever the panel becomes the top.
    bool forceReloadBannerAd = false;
    /// The `SoundPlaySingle` on the panel's object plays whenever the panel is shown.
    bool autoResumeBgmOnShow = true;

    bool canShowBannerAd() const;

protected:
    void OnBecameTopPanel() override;
    void OnShow(bool stateChanged) override;
};

}  // namespace Tarvo
