/*
 * Shows the player the policy link and lets them give or withdraw consent. The buttons are derived
 * afresh from the country check and the stored consent, so the panel keeps no consent state of its
 * own.
 */
#include "app/dialogs/consent/panel_privacy_policy.h"

#include "core/device/engine_util.h"
#include "engine/widgets/button.h"
#include "services/ads/ad_control.h"

namespace Tarvo {

void PanelPrivacyPolicy::OnStart() {
    btnClose->onClick.Add({this, &PanelPrivacyPolicy::OnClick_Close});
    btnAgree->onClick.Add({this, &PanelPrivacyPolicy::OnClick_Agree});
    btnWithdraw->onClick.Add({this, &PanelPrivacyPolicy::OnClick_Withdraw});
    btnPrivacyPolicy->onClick.Add({this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy});
    btnPrivacyPolicyMask->onClick.Add({this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy});
}

void PanelPrivacyPolicy::UpdateButtons() {
    const bool needsConsent = EngineUtil::IsGDPRCountry();
    const bool hasConsent = AdControl::GetGDPRConsent();
    // Exactly one of the three shows: the link where no consent is asked, otherwise withdraw if
    // consent is held and agree if not.
    btnAgree->object().SetActive(needsConsent && !hasConsent);
    btnWithdraw->object().SetActive(needsConsent && hasConsent);
    btnPrivacyPolicy->object().SetActive(!needsConsent);
}

void PanelPrivacyPolicy::SetConsent(const char* action, bool consent) {
    ReportAgreementAction(action);
    AdControl::SetGDPRConsent(consent);
    AdControl::FetchAll();
    // Reads the consent back, so it has to follow `SetGDPRConsent`.
    UpdateButtons();
}

}  // namespace Tarvo
