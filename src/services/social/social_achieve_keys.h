#pragma once

#include <array>
#include <string>

#include <fmt/format.h>

#include "storage/settings/service_settings.h"

/// The game service's identifiers, and the thresholds of its three kinds of achievement.
namespace Tarvo::SocialAchieveKeys {

using Thresholds = std::array<int, 10>;
using Keys = std::array<std::string, 10>;

inline constexpr Thresholds ACHIEVE_UNLOCK_SCORES{5, 8, 10, 15, 20, 25, 30, 35, 40, 45};
inline constexpr Thresholds ACHIEVE_FIND_SCORES{10, 20, 50, 100, 150, 200, 500, 1000, 5000, 10000};
inline constexpr Thresholds ACHIEVE_SCORE_SCORES{1000,  2000,  3000,  5000,  10000,
                                                 15000, 20000, 30000, 50000, 100000};

/// The local service issues no identifiers, so each is named after its kind and threshold.
inline Keys KeysFor(const char* kind, const Thresholds& thresholds) {
    Keys keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = fmt::format("{}-{}", kind, thresholds[i]);
    return keys;
}

inline const Keys ACHIEVE_UNLOCK_KEYS = KeysFor("unlock", ACHIEVE_UNLOCK_SCORES);
inline const Keys ACHIEVE_FIND_KEYS = KeysFor("find", ACHIEVE_FIND_SCORES);
inline const Keys ACHIEVE_SCORE_KEYS = KeysFor("score", ACHIEVE_SCORE_SCORES);

inline const std::string& LEADER_SCORE() {
    return ServiceSettings::instance().leaderboardScoreId;
}

}  // namespace Tarvo::SocialAchieveKeys
