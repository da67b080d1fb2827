#pragma once

#include "app/dialogs/options/settings_panel_base.h"

namespace Tarvo {

/// Holds a run up. Its result, whether the board should start over, is always false: a confirmed
/// restart erases the saved run and leaves for the title instead.
class PanelPause : public SettingsPanelBase {
public:
    Ref<Button> btnOption;
    Ref<Button> btnResume;
    Ref<Button> btnRestart;

protected:
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnAfterClosing() override;
    void OnClick_Close() override;

private:
    void OnClick_Restart();
    void OnClose_PanelConfirmRestart(bool restart);
    void OnClosedAdInterstitial();
};

}  // namespace Tarvo
