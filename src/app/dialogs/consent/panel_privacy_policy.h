#pragma once

#include "app/dialogs/consent/privacy_link.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// Where the player reads the policy and, in countries that ask for it, changes their consent.
class PanelPrivacyPolicy : public PanelBase {
public:
    Ref<Button> btnClose;
    Ref<Button> btnAgree;
    Ref<Button> btnWithdraw;
    /// Stands in for the two above where no consent is asked.
    Ref<Button> btnPrivacyPolicy;
    /// A link to the policy that is always there.
    Ref<Button> btnPrivacyPolicyMask;
    std::string l10nKeyPrivacyPolicy = PRIVACY_POLICY_URL_KEY;

protected:
    void OnAwake() override { UpdateButtons(); }
    void OnStart() override;

private:
    void UpdateButtons();
    void SetConsent(const char* action, bool consent);

    void OnClick_Close() { Close(); }
    void OnClick_Agree() { SetConsent(AnalyticHelper::AgreementActions::option_agree, true); }
    void OnClick_Withdraw() {
        SetConsent(AnalyticHelper::AgreementActions::option_withdraw, false);
    }
    void OnClick_PrivacyPolicy() { OpenPrivacyPolicy(l10nKeyPrivacyPolicy); }
};

}  // namespace Tarvo
