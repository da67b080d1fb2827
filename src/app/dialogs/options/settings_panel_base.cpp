/*
 * Drives the settings that the option and pause panels share. The toggles mirror flags in
 * `GameData`: `ShowSettings` copies the data to the widgets, and `OnChange_Switch` carries a
 * player's change back, while `isShowingSettings_` keeps the first from setting off the second.
 * Action buttons go through `Hook`, which reports the click and then runs the handler. Absent
 * buttons and toggles are skipped, so a layout may leave them out. A derived `OnStart` has to call
 * this one to get the shared hooks.
 */
#include "app/dialogs/options/settings_panel_base.h"

#include <algorithm>

#include "core/device/engine_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "scene/objects/scene_object_extension.h"
#include "services/ads/ad_control.h"
#include "services/analytics/analytic_helper.h"
#include "services/social/social_control.h"
#include "services/social/social_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/game_settings.h"
#include "ui/feedback/vibration_control.h"
#include "ui/localization/language_settings.h"
#include "ui/localization/localization_pack.h"

namespace Tarvo {
namespace {

using SceneObjectExtension::ToggleActive;

bool IsOn(const char* setting) {
    return GameData::instance().GetData(setting)->Value().Get<bool>();
}

// A missing toggle counts as no difference, so its setting is left alone and the caller may use
// the toggle after a true.
bool Differs(const Ref<Toggle>& toggle, const char* setting) {
    return toggle && toggle->value() != IsOn(setting);
}

void OpenLink(const std::string& l10nKey) {
    EngineUtil::OpenUrl(LocalizationPack::Get(l10nKey));
}

void UnlockEverything() {
    constexpr int PLENTY = 999;
    GameData& data = GameData::instance();
    // Chefs already unlocked are passed over, but the items are added each time: two presses give
    // 1998 bombs.
    for (const int id : Constants::CHEF_IDS) {
        if (!data.IsUnlockedChef(id)) data.AddChef(id);
    }
    data.IncrItem(ProductItemType::bomb, PLENTY);
    data.IncrItem(ProductItemType::shuffle, PLENTY);
}

}  // namespace

void SettingsPanelBase::OnAwake() {
    ShowSettings();
    const bool isForDevelopers = GameSettings::instance().useDebugControls;
    if (TEST_widConsole) TEST_widConsole->SetActive(isForDevelopers);
    // Without debug controls the developer row is hidden and its buttons get no handlers either.
    if (isForDevelopers) HookDeveloperRow();
}

void SettingsPanelBase::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, &SettingsPanelBase::OnClick_Close});
    for (const Ref<Toggle>& toggle : {btnSFX, btnBGM, btnVIBRATE}) {
        // One handler serves all three toggles and finds by comparison which of them changed.
        if (toggle) toggle->onChange.Add({this, &SettingsPanelBase::OnChange_Switch});
    }
    Hook(btnLanguage, AnalyticHelper::OptionActions::language,
         {this, &SettingsPanelBase::OnClick_Language});
    Hook(btnRate, AnalyticHelper::OptionActions::rate, {this, &SettingsPanelBase::OnClick_Rate});
    Hook(btnCredits, AnalyticHelper::OptionActions::credit,
         {this, &SettingsPanelBase::OnClick_Credits});
    Hook(btnContact, AnalyticHelper::OptionActions::contact,
         {this, &SettingsPanelBase::OnClick_Contact});
    Hook(btnMoreGames, AnalyticHelper::OptionActions::moregames,
         {this, &SettingsPanelBase::OnClick_MoreGames});
    Hook(btnPrivacyPolicy, AnalyticHelper::OptionActions::policy,
         {this, &SettingsPanelBase::OnClick_PrivacyPolicy});
    Hook(btnSocialLogIn, AnalyticHelper::OptionActions::login,
         {this, &SettingsPanelBase::OnClick_SocialLogIn});
    Hook(btnSocialLogOut, AnalyticHelper::OptionActions::logout,
         {this, &SettingsPanelBase::OnClick_SocialLogOut});
    Hook(btnLeaderboard, AnalyticHelper::OptionActions::rank,
         {this, &SettingsPanelBase::OnClick_Leaderboard});
    Hook(btnAchievement, AnalyticHelper::OptionActions::achievement,
         {this, &SettingsPanelBase::OnClick_Achievement});
}

// The panel that lay on top may have changed a setting, or signed the player in.
void SettingsPanelBase::AfterShow(bool /*visible*/) {
    ShowSettings();
}

void SettingsPanelBase::Report(const char* action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::OPTION_ACTION, action);
}

void SettingsPanelBase::Hook(const Ref<Button>& button, const char* action, const Action& handler) {
    if (!button) return;
    // The click is reported first, so it is logged even if the handler closes the panel. `action`
    // is captured as a pointer, so its text has to live as long as the hook, as a constant does.
    button->onClick.Add({this, [action, handler] {
                             Report(action);
                             handler();
                         }});
}

void SettingsPanelBase::HookDeveloperRow() {
    // Unlike `Hook`, this reports nothing to analytics.
    const auto hook = [this](const Ref<Button>& button, auto handler) {
        if (button) button->onClick.Add({this, handler});
    };
    hook(TEST_btnResetData, [] { EncryptedPrefs::DeleteAll(); });
    hook(TEST_btnAddCoin, [this] { GameData::instance().IncrCoin(TEST_addCoinAmount); });
    hook(TEST_btnUnlockUnits, [] { UnlockEverything(); });
    hook(TEST_btnAdTestSuite, [] { AdControl::OpenTestSuite(); });
}

void SettingsPanelBase::ShowSettings() {
    // Holds `OnChange_Switch` off while the toggles are being set. Suppose music is off in the
    // data but its toggle still shows on: a change event from the sound toggle would find that
    // difference and switch music back on.
    isShowingSettings_ = true;
    if (btnSFX) btnSFX->SetValue(IsOn(DataKey::SETTING_USE_SFX));
    if (btnBGM) btnBGM->SetValue(IsOn(DataKey::SETTING_USE_BGM));
    if (btnVIBRATE) btnVIBRATE->SetValue(IsOn(DataKey::SETTING_USE_VIBRATE));
    isShowingSettings_ = false;
    ShowSignIn();
}

void SettingsPanelBase::ShowSignIn() {
    // One of the two buttons shows at a time. The state is asked for afresh on each call, so the
    // callbacks of both sign-in and sign-out can end here.
    const bool isSignedIn = SocialControl::instance().canUse();
    if (btnSocialLogOut) ToggleActive(btnSocialLogOut, isSignedIn);
    if (btnSocialLogIn) ToggleActive(btnSocialLogIn, !isSignedIn);
}

void SettingsPanelBase::OnChange_Switch() {
    if (isShowingSettings_) return;
    GameData& data = GameData::instance();
    // The data is flipped, not set to a value, so a setting may be flipped only where toggle and
    // data differ. Without the check, a tap on one switch would invert the other two as well.
    if (Differs(btnSFX, DataKey::SETTING_USE_SFX)) data.ToggleSFX();
    if (Differs(btnBGM, DataKey::SETTING_USE_BGM)) data.ToggleBGM();
    if (Differs(btnVIBRATE, DataKey::SETTING_USE_VIBRATE)) {
        data.ToggleVIBRATE();
        // The toggle already holds the new value, so the buzz comes when vibration is switched on
        // and not when it is switched off.
        if (btnVIBRATE->value()) VibrationControl::Vibrate(VibrationStyle::SUCCESS);
    }
}

// A current language that is not in the list leads to the first.
void SettingsPanelBase::OnClick_Language() {
    const std::vector<std::string> languages = LanguageSettings::GetLanguageCodes();
    auto next = std::ranges::find(languages, LanguageSettings::GetLanguageCode());
    // Stepping past the end is undefined, so only a language that was found moves on. With en, fr
    // and de, en leads to fr, while de reaches the end and wraps round to en. An empty list makes
    // `at(0)` throw.
    if (next != languages.end()) ++next;
    LanguageSettings::SetLanguageCode(next == languages.end() ? languages.at(0) : *next);
}

void SettingsPanelBase::OnClick_Rate() {
    EngineUtil::OpenMarket();
}

void SettingsPanelBase::OnClick_Credits() {
    Close(true);
}

void SettingsPanelBase::OnClick_Contact() {
    OpenLink(l10nKeyContact);
}

void SettingsPanelBase::OnClick_MoreGames() {
    OpenLink(l10nKeyMoreGames);
}

void SettingsPanelBase::OnClick_PrivacyPolicy() {
    navigationController->PushPanel(PanelType::PRIVACY_POLICY);
}

void SettingsPanelBase::OnClick_Leaderboard() {
    SocialHelper::OpenLeaderboard(*navigationController);
}

void SettingsPanelBase::OnClick_Achievement() {
    SocialHelper::OpenAchievement(*navigationController);
}

void SettingsPanelBase::OnClick_SocialLogIn() {
    // Comes before `Login`, so the waiting panel is arranged for however soon the sign-in ends.
    SocialHelper::ShowWaitingPanelDuringLogin(*navigationController, true);
    // The callback ignores the result it is given and asks the service again, so the buttons are
    // brought up to date after a failure as well as a success.
    SocialControl::instance().Login({this, [this](bool) { ShowSignIn(); }}, true);
}

void SettingsPanelBase::OnClick_SocialLogOut() {
    SocialControl::instance().Logout({this, [this](bool) { ShowSignIn(); }});
}

}  // namespace Tarvo
