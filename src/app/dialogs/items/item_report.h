#pragma once

#include <string>

#include "services/analytics/analytic_helper.h"

namespace Tarvo {

/// Reports a button such as "buy_bomb" or "cancel_levelup"; nothing for what is no usable item.
inline void ReportItemButton(const std::string& verb, ProductItemType type) {
    const auto report = [&](const char* item) {
        AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, verb + item);
    };
    if (type == ProductItemType::bomb) report("_bomb");
    if (type == ProductItemType::levelUp) report("_levelup");
    if (type == ProductItemType::shuffle) report("_shuffle");
}

}  // namespace Tarvo
