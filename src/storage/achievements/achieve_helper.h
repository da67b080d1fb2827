#pragma once

#include <string>
#include <vector>

/// What achievements mean in this game: a reward up to 1000 is a chef, and one above is a
/// decoration.
namespace Tarvo::AchieveHelper {

/// The counter of the day reached in the attendance cycle.
inline constexpr char DAILY_VISITS[] = "visit_daily";
/// The counter of chefs drawn, and its action for a draw paid in coins.
inline constexpr char CHEF_DRAWS[] = "gatcha";
inline constexpr char CHEF_DRAW_BY_COIN[] = "GATCHA_COIN";

/// How far the player is on the way to a reward.
struct AchieveStatus {
    int rewardId = 0;
    int achieveId = 0;
    std::string desc;
    int current = 0;
    int total = 0;
    float progress = 0;
    int pose = -1;
    int unit = -1;

    /// This game has no poses or units to fill in.
    static void UpdateItemInfo(AchieveStatus& /*status*/) {}

    std::string ToString() const;
};

/// Maps the rewards to their achievements; of two with one reward, the later counts.
void Init();

/// The rewards of those achievements that have one. Flushes the counters.
std::vector<int> GetRewards(const std::vector<int>& achieveIds);

/// The rewards unlocked since the last check; the chefs among them become the player's.
std::vector<int> GetNewUnlocked();

std::vector<int> GetUnlockedDecos();
AchieveStatus GetAchieveStatus(int rewardId);

/// No achievement of this game counts decorations or videos.
inline float GetDecoProgress() {
    return 0;
}
inline void WatchAd() {}

}  // namespace Tarvo::AchieveHelper
