#include "app/dialogs/consent/panel_agreement.h"

#include "core/device/engine_util.h"
#include "engine/widgets/button.h"

namespace Tarvo {

// The `A` layouts are never shown on this platform, but their buttons answer as the others do.
void PanelAgreement::OnAwake() {
    const bool needsConsent = EngineUtil::IsGDPRCountry();
    widGX->SetActive(needsConsent);
    widXX->SetActive(!needsConsent);
    widGA->SetActive(false);
    widXA->SetActive(false);
}

void PanelAgreement::OnStart() {
    btnPrivacyPolicy->onClick.Set({this, &PanelAgreement::OnClick_PrivacyPolicy});
    for (const Ref<Button>& yes : {btnGA_Y, btnGX_Y, btnXA_Y, btnXA_N, btnXX_Y, btnXX_N}) {
        yes->onClick.Set({this, &PanelAgreement::OnClick_Yes});
    }
    for (const Ref<Button>& no : {btnGA_N, btnGX_N}) {
        no->onClick.Set({this, &PanelAgreement::OnClick_No});
    }
}

void PanelAgreement::Answer(const char* action, bool confirmed) {
    ReportAgreementAction(action);
    confirmed_ = confirmed;
    Close();
}

}  // namespace Tarvo
