#pragma once

#include <string_view>

namespace Tarvo::AchieveUtil {

/// The hash that a counter is stored under; an empty action or name takes no part. Every player's
/// counters depend on it bit for bit.
int MakeAchieveItemHash(std::string_view category, std::string_view action = {},
                        std::string_view name = {});

}  // namespace Tarvo::AchieveUtil
