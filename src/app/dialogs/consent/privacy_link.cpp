/*
 * Puts agreement actions under one analytics event, and looks the policy's address up at the
 * moment of the click, so callers hold a key and not an address.
 */
#include "app/dialogs/consent/privacy_link.h"

#include "core/device/engine_util.h"
#include "services/analytics/analytic_helper.h"
#include "ui/localization/localization_pack.h"

namespace Tarvo {

void ReportAgreementAction(const char* action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, action);
}

void OpenPrivacyPolicy(const std::string& key) {
    ReportAgreementAction(AnalyticHelper::AgreementActions::option_privacypolicy);
    EngineUtil::OpenUrl(LocalizationPack::Get(key));
}

}  // namespace Tarvo
