#pragma once

#include "app/dialogs/consent/privacy_link.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// The first run's consent dialog. Its result is whether the player agreed.
class PanelAgreement : public PanelBase {
public:
    Ref<Button> btnPrivacyPolicy;
    std::string l10nKeyPrivacyPolicy = PRIVACY_POLICY_URL_KEY;

    /// The layouts for countries where consent has to be asked, and can be refused.
    Ref<SceneObject> widGA;
    Ref<Button> btnGA_Y;
    Ref<Button> btnGA_N;
    Ref<SceneObject> widGX;
    Ref<Button> btnGX_Y;
    Ref<Button> btnGX_N;
    /// The layouts for all other countries, where both buttons lead on with consent.
    Ref<SceneObject> widXA;
    Ref<Button> btnXA_Y;
    Ref<Button> btnXA_N;
    Ref<SceneObject> widXX;
    Ref<Button> btnXX_Y;
    Ref<Button> btnXX_N;

    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override { onClose.SetParameter(0, confirmed_); }

private:
    void Answer(const char* action, bool confirmed);

    void OnClick_Yes() { Answer(AnalyticHelper::AgreementActions::first_agree, true); }
    void OnClick_No() { Answer(AnalyticHelper::AgreementActions::first_withdraw, false); }
    void OnClick_PrivacyPolicy() { OpenPrivacyPolicy(l10nKeyPrivacyPolicy); }

    bool confirmed_ = true;
};

}  // namespace Tarvo
