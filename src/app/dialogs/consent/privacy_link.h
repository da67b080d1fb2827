#pragma once

#include <string>

#include "services/analytics/analytic_vocabulary.h"

namespace Tarvo {

inline constexpr const char* PRIVACY_POLICY_URL_KEY = "@g.privacypolicy.url";

/// Reports a choice made in one of the two consent dialogs, one of the `AgreementActions`.
void ReportAgreementAction(const char* action);

/// Reports the click and opens the policy at the address that the language table has for `key`.
void OpenPrivacyPolicy(const std::string& key);

}  // namespace Tarvo
