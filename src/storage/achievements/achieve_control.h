#pragma once

#include <string_view>
#include <vector>

namespace Tarvo {

/// Reads and changes the achievement counters, and notices the achievements that they unlock.
///
/// A query of category, action and name reaches, with `matchAll`, only the counter of exactly those
/// words; without, also those that leave out the name, the action or both. A change is stored by
/// `Flush` or by an unlock check; with `checkUnlock` it returns the achievements newly unlocked.
class AchieveControl {
public:
    static AchieveControl& instance();

    /// Loads the counters. What they unlock already does not count as new.
    void Init();
    void Flush();
    void Clear();

    /// The first counter that the query reaches; -1 when it reaches none.
    int Get(std::string_view category, std::string_view action = {}, std::string_view name = {},
            bool matchAll = false) const;
    int Get(int itemId) const;
    int GetByHash(int hash) const;

    std::vector<int> Set(std::string_view category, std::string_view action, std::string_view name,
                         bool matchAll, int progress, bool checkUnlock = false);
    std::vector<int> Incr(std::string_view category, std::string_view action, std::string_view name,
                          bool matchAll, int amount, bool checkUnlock = false);
    std::vector<int> Set(int hash, int progress, bool checkUnlock = false);
    std::vector<int> Incr(int hash, int amount, bool checkUnlock = false);

    /// The achievements unlocked since the last check.
    std::vector<int> GetNewUnlockedAchieveIds();
    /// 0 for an unknown achievement.
    int GetReward(int id) const;

    /// The counters that a query reaches without `matchAll`, the closest first.
    std::vector<int> GetAvailableHashes(std::string_view category, std::string_view action,
                                        std::string_view name) const;

private:
    std::vector<int> Reach(std::string_view operation, std::string_view category,
                           std::string_view action, std::string_view name, bool matchAll) const;
    std::vector<int> Change(const std::vector<int>& hashes, int (*change)(int hash, int value),
                            int value, bool checkUnlock);

    std::vector<int> unlockedAchieveIds_;
};

}  // namespace Tarvo
