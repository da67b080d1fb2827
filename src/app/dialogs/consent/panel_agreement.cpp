#include "app/dialogs/consent/panel_agreement.h"

#include "core/device/engine_util.h"
#include "engine/widgets/button.h"

namespace Tarvo {

void PanelAgreement::OnAwake() {
    const bool needsConsent = EngineUtil::IsGDPRCountry();
    widGX->SetActive(needsConsent);
    widXX->SetActive(!needsConsent);
}

void PanelAgreement::OnStart() {
    btnPrivacyPolicy->onClick.Set({this, &PanelAgreement::OnClick_PrivacyPolicy});
    btnGX_Y->onClick.Set({this, &PanelAgreement::OnClick_Yes});
    btnGX_N->onClick.Set({this, &PanelAgreement::OnClick_No});
    btnXX_Y->onClick.Set({this, &PanelAgreement::OnClick_Yes});
}

void PanelAgreement::Answer(const char* action, bool confirmed) {
    ReportAgreementAction(action);
    confirmed_ = confirmed;
    Close();
}

}  // namespace Tarvo
