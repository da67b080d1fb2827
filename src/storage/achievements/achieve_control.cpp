/*
 * Reads and changes the progress of achievement items and reports which achievements this unlocks.
 * A category, action and name are turned into item hashes by Reach; Set and Incr pass these to
 * Change, which applies the matching AchieveStore function to each. GetNewUnlockedAchieveIds
 * compares the unlocked ids with the list in `unlockedAchieveIds_`, which Init fills, so Init has
 * to run before the first check.
 */
#include "storage/achievements/achieve_control.h"

#include <utility>

#include "core/collections/array_extension.h"
#include "core/singletons/game_context.h"
#include "engine/base/log.h"
#include "storage/achievements/achieve_store.h"
#include "storage/achievements/achieve_tables.h"
#include "storage/achievements/achieve_util.h"

namespace Tarvo {

using AchieveUtil::MakeAchieveItemHash;

AchieveControl& AchieveControl::instance() {
    return GameState<AchieveControl>();
}

void AchieveControl::Init() {
    AchieveStore::Load();
    // Taken after the load, as the starting point: ids already unlocked here are not announced as
    // new.
    unlockedAchieveIds_ = AchieveSettings::instance().GetUnlockedAchieveIds();
}

void AchieveControl::Flush() {
    AchieveStore::Flush();
}

void AchieveControl::Clear() {
    AchieveStore::Clear();
}

int AchieveControl::Get(std::string_view category, std::string_view action, std::string_view name,
                        bool matchAll) const {
    const std::vector<int> hashes = Reach("Get", category, action, name, matchAll);
    // Without `matchAll` several items may fit, and the first is the most specific. -1 means that
    // no item fits.
    return hashes.empty() ? -1 : GetByHash(hashes.front());
}

int AchieveControl::Get(int itemId) const {
    const AchieveItem* item = AchieveItems::instance().Get(itemId);
    return item ? GetByHash(item->hash()) : -1;
}

int AchieveControl::GetByHash(int hash) const {
    return AchieveStore::Get(hash);
}

std::vector<int> AchieveControl::Set(std::string_view category, std::string_view action,
                                     std::string_view name, bool matchAll, int progress,
                                     bool checkUnlock) {
    return Change(Reach("Set", category, action, name, matchAll), AchieveStore::Set, progress,
                  checkUnlock);
}

std::vector<int> AchieveControl::Incr(std::string_view category, std::string_view action,
                                      std::string_view name, bool matchAll, int amount,
                                      bool checkUnlock) {
    return Change(Reach("Incr", category, action, name, matchAll), AchieveStore::Incr, amount,
                  checkUnlock);
}

std::vector<int> AchieveControl::Set(int hash, int progress, bool checkUnlock) {
    // A hash given directly goes to the store without the check against AchieveItems that Reach
    // makes.
    return Change({hash}, AchieveStore::Set, progress, checkUnlock);
}

std::vector<int> AchieveControl::Incr(int hash, int amount, bool checkUnlock) {
    return Change({hash}, AchieveStore::Incr, amount, checkUnlock);
}

std::vector<int> AchieveControl::GetNewUnlockedAchieveIds() {
    std::vector<int> ids = AchieveSettings::instance().GetUnlockedAchieveIds();
    // The new list replaces the old one in the same step, so an id is reported once. With 1 and 2
    // known and 1, 2 and 5 unlocked now, the result is 5, and a second call gives nothing.
    const std::vector<int> previous = std::exchange(unlockedAchieveIds_, ids);
    std::erase_if(ids, [&](int id) { return ListExtension::Has(previous, id); });
    Flush();
    return ids;
}

int AchieveControl::GetReward(int id) const {
    const AchieveSetting* setting = AchieveSettings::instance()[id];
    // 0 stands for an unknown id.
    return setting ? setting->rewardId : 0;
}

std::vector<int> AchieveControl::GetAvailableHashes(std::string_view category,
                                                    std::string_view action,
                                                    std::string_view name) const {
    std::vector<int> hashes;
    // From the narrowest item to the widest: all three parts, then without the name, then without
    // the action, then the category alone. One event can thus advance several items.
    for (const int hash :
         {MakeAchieveItemHash(category, action, name), MakeAchieveItemHash(category, action),
          MakeAchieveItemHash(category, {}, name), MakeAchieveItemHash(category)}) {
        // An empty part makes some of these hashes equal: without an action, the first and the
        // third are the same. Dropping repeats keeps Incr from adding the amount twice to one
        // item.
        if (AchieveItems::instance().IsExistsHash(hash) && !ListExtension::Has(hashes, hash)) {
            hashes.push_back(hash);
        }
    }
    return hashes;
}

std::vector<int> AchieveControl::Reach(std::string_view operation, std::string_view category,
                                       std::string_view action, std::string_view name,
                                       bool matchAll) const {
    // With `matchAll`, just the item for exactly these three parts will do, and a missing one is
    // logged. Without it, an empty result passes silently.
    if (!matchAll) return GetAvailableHashes(category, action, name);
    const int hash = MakeAchieveItemHash(category, action, name);
    if (AchieveItems::instance().IsExistsHash(hash)) return {hash};
    Log::Error(
        "[TARVO::AchieveControl] {}:: hashes.Count=0 , category={} , action={} , name={} , "
        "matchAll=True",
        operation, category, action, name);
    return {};
}

std::vector<int> AchieveControl::Change(const std::vector<int>& hashes,
                                        int (*change)(int hash, int value), int value,
                                        bool checkUnlock) {
    std::vector<int> unlocked;
    for (const int hash : hashes) {
        change(hash, value);
        // The check runs after each change and collects the ids as it goes. With `checkUnlock`
        // off, nothing is flushed here and the unlocked ids wait for the next call that checks.
        if (checkUnlock) unlocked = ArrayExtension::Concat(unlocked, GetNewUnlockedAchieveIds());
    }
    return unlocked;
}

}  // namespace Tarvo
