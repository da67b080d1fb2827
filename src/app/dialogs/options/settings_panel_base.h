#pragma once

#include <string>

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class Toggle;

/// The controls that the options and the pause panel share. A template may leave out any of them.
class SettingsPanelBase : public PanelBase {
public:
    /// The developer row, which is shown and works only with `useDebugControls`.
    Ref<SceneObject> TEST_widConsole;
    Ref<Button> TEST_btnResetData;
    Ref<Button> TEST_btnAddCoin;
    int TEST_addCoinAmount = 9999;
    Ref<Button> TEST_btnUnlockUnits;
    Ref<Button> TEST_btnAdTestSuite;

    Ref<Button> btnClose;
    Ref<Toggle> btnSFX;
    Ref<Toggle> btnBGM;
    Ref<Toggle> btnVIBRATE;
    Ref<Button> btnLanguage;
    Ref<Button> btnRate;
    Ref<Button> btnCredits;
    /// Each link is an address, or the key of one where it differs by language.
    Ref<Button> btnContact;
    std::string l10nKeyContact;
    Ref<Button> btnMoreGames;
    std::string l10nKeyMoreGames;
    Ref<Button> btnPrivacyPolicy;
    Ref<Button> btnSocialLogOut;
    Ref<Button> btnSocialLogIn;
    Ref<Button> btnLeaderboard;
    Ref<Button> btnAchievement;

protected:
    SettingsPanelBase() = default;

    void OnAwake() override;
    void OnStart() override;
    void AfterShow(bool visible) override;

    virtual void OnClick_Close() { Close(); }

    /// Makes a click on the button, if there is one, report `action` and then run `handler`.
    void Hook(const Ref<Button>& button, const char* action, const Action& handler);
    static void Report(const char* action);

private:
    void ShowSettings();
    void ShowSignIn();
    void HookDeveloperRow();

    void OnChange_Switch();
    void OnClick_Language();
    void OnClick_Rate();
    void OnClick_Credits();
    /// The two links are texts of the language pack, so they may differ by language.
    void OnClick_Contact();
    void OnClick_MoreGames();
    void OnClick_PrivacyPolicy();
    void OnClick_Leaderboard();
    void OnClick_Achievement();
    void OnClick_SocialLogIn();
    void OnClick_SocialLogOut();

    /// The switches are being set from the settings, not by the player.
    bool isShowingSettings_ = false;
};

}  // namespace Tarvo
