/*
 * Translates achievement ids into rewards and hands the chefs among them to the player. `Init`
 * builds the map from reward to achievement out of `AchieveSettings`, so it has to run after that
 * table is filled and again when the table changes. Newly unlocked ids come from `AchieveControl`,
 * pass through `GetRewards` and end as chefs in `GameData`. Decorations are not recorded here but
 * worked out afresh from the present counters.
 */
#include "storage/achievements/achieve_helper.h"

#include <map>

#include "core/singletons/game_context.h"
#include "core/text/format.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_tables.h"
#include "storage/game/game_data.h"

namespace Tarvo::AchieveHelper {
namespace {

// The last reward id that is a chef: 1000 is a chef, 1001 is decoration 1.
constexpr int LAST_CHEF_REWARD = 1000;

std::map<int, int>& rewardIdToSettingId() {
    struct Rewards {
        std::map<int, int> settingIds;
    };
    return GameState<Rewards>().settingIds;
}

}  // namespace

std::string AchieveStatus::ToString() const {
    return Format("R:{0} , A:{1} , {2}/{3} ({4})", rewardId, achieveId, current, total, progress);
}

void Init() {
    rewardIdToSettingId().clear();
    for (const AchieveSetting& setting : AchieveSettings::instance().items) {
        rewardIdToSettingId()[setting.rewardId] = setting.id;
    }
}

std::vector<int> GetRewards(const std::vector<int>& achieveIds) {
    AchieveControl& control = AchieveControl::instance();
    std::vector<int> rewards;
    for (const int id : achieveIds) {
        // An achievement without a reward is skipped, so the result can be shorter than
        // `achieveIds` and its positions need not match.
        if (const int reward = control.GetReward(id); reward > 0) rewards.push_back(reward);
    }
    control.Flush();
    return rewards;
}

std::vector<int> GetNewUnlocked() {
    std::vector<int> rewards = GetRewards(AchieveControl::instance().GetNewUnlockedAchieveIds());
    for (const int reward : rewards) {
        // Decorations stay in the returned list but must not reach `AddChef`.
        if (reward <= LAST_CHEF_REWARD) GameData::instance().AddChef(reward);
    }
    return rewards;
}

std::vector<int> GetUnlockedDecos() {
    std::vector<int> decos;
    for (const AchieveSetting& setting : AchieveSettings::instance().items) {
        // Tests the counters as they are now, so a decoration goes again if its conditions stop
        // holding. Reward 1003 comes out as decoration 3.
        if (setting.rewardId > LAST_CHEF_REWARD && setting.isUnlocked()) {
            decos.push_back(setting.rewardId - LAST_CHEF_REWARD);
        }
    }
    return decos;
}

AchieveStatus GetAchieveStatus(int rewardId) {
    const auto mapped = rewardIdToSettingId().find(rewardId);
    // An unmapped reward gives a status that holds its id and otherwise the defaults, so
    // `achieveId` is 0.
    if (mapped == rewardIdToSettingId().end()) return {rewardId};
    // The id was read from this same table, so the look-up finds it as long as its row is still
    // there since `Init`.
    const AchieveSetting& setting = *AchieveSettings::instance()[mapped->second];
    return {rewardId,          setting.id,      setting.description,
            setting.current(), setting.total(), setting.progress()};
}

}  // namespace Tarvo::AchieveHelper
