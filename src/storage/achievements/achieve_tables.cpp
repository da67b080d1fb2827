/*
 * Judges the achievements by the present counters. A setting asks its properties, each property
 * finds its item by id, the item hashes its words, and the hash reads the counter from
 * `AchieveStore`. None of these answers is cached, so they follow each change of a counter or a
 * table row at once. The tables themselves belong to the running game through `GameState`.
 */
#include "storage/achievements/achieve_tables.h"

#include <algorithm>

#include "core/singletons/game_context.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/achievements/achieve_store.h"
#include "storage/achievements/achieve_util.h"

namespace Tarvo {
namespace {

// `column` may be a data member or a method, as `std::ranges::find` invokes it on each row; so one
// look-up serves both `id` and `hash()`. The pointer leads into `rows` and holds only until that
// vector changes.
template <class Row, class Key, class Column>
const Row* FindRow(const std::vector<Row>& rows, const Key& key, Column column) {
    const auto found = std::ranges::find(rows, key, column);
    return found == rows.end() ? nullptr : &*found;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<int> IdsWhere(const std::vector<AchieveSetting>& settings,
                          bool (*wanted)(const AchieveSetting&)) {
    std::vector<int> ids;
    for (const AchieveSetting& setting : settings) {
        if (wanted(setting)) ids.push_back(setting.id);
    }
    return ids;
}

}  // namespace

int AchieveItem::hash() const {
    return AchieveUtil::MakeAchieveItemHash(category, action, name);
}

AchieveItems& AchieveItems::instance() {
    struct Shipped {
        // The wrapper type lets the table start with its rows. Both rows give only a category, so
        // their hashes come from that word alone.
        AchieveItems items{{{1, AchieveHelper::DAILY_VISITS}, {2, AchieveHelper::CHEF_DRAWS}}};
    };
    return GameState<Shipped>().items;
}

const AchieveItem* AchieveItems::Get(int itemId) const {
    return FindRow(items, itemId, &AchieveItem::id);
}

const AchieveItem* AchieveItems::GetByHash(int hash) const {
    // Hashes the words of row after row until one matches, as no hash is stored in the rows.
    return FindRow(items, hash, &AchieveItem::hash);
}

int AchieveProperty::hash() const {
    const AchieveItem* item = AchieveItems::instance().Get(itemId);
    return item ? item->hash() : 0;
}

int AchieveProperty::current() const {
    // An unknown item looks up hash 0 and normally reads 0. A condition such as `Less` than 5 then
    // holds for it, since 0 < 5.
    return AchieveStore::Get(hash());
}

bool AchieveProperty::isActive() const {
    switch (condition) {
        case AchieveCondition::Greater: return current() > target;
        case AchieveCondition::GreaterOrEquals: return current() >= target;
        case AchieveCondition::Less: return current() < target;
        case AchieveCondition::LessOrEquals: return current() <= target;
        case AchieveCondition::Equals: return current() == target;
    }
    // Reached only when `condition` holds a number that is none of the enumerators.
    return false;
}

bool AchieveSetting::isUnlocked() const {
    // `all_of` is true for an empty list, so an achievement without conditions counts as unlocked.
    return std::ranges::all_of(relatedProperties, &AchieveProperty::isActive);
}

int AchieveSetting::current() const {
    int sum = 0;
    // A counter that two conditions name is added twice, as its targets are in `total`.
    for (const AchieveProperty& property : relatedProperties) sum += property.current();
    return sum;
}

int AchieveSetting::total() const {
    int sum = 0;
    for (const AchieveProperty& property : relatedProperties) sum += property.target;
    return sum;
}

float AchieveSetting::progress() const {
    // The sums can hide an unmet condition: counters 3 and 12 against targets 5 and 5 give 15 / 10
    // = 1.5, though the first target is not reached. Use `isUnlocked` to decide.
    return total() == 0 ? 0 : static_cast<float>(current()) / static_cast<float>(total());
}

AchieveSettings& AchieveSettings::instance() {
    return GameState<AchieveSettings>();
}

const AchieveSetting* AchieveSettings::operator[](int achieveId) const {
    return FindRow(items, achieveId, &AchieveSetting::id);
}

std::vector<int> AchieveSettings::ids() const {
    return IdsWhere(items, [](const AchieveSetting&) { return true; });
}

std::vector<int> AchieveSettings::GetUnlockedAchieveIds() const {
    // An id can leave this list again, for example when a counter passes the target of an `Equals`
    // condition.
    return IdsWhere(items, [](const AchieveSetting& setting) { return setting.isUnlocked(); });
}

std::vector<int> AchieveSettings::GetLockedAchieveIds() const {
    return IdsWhere(items, [](const AchieveSetting& setting) { return !setting.isUnlocked(); });
}

AchievePropertyKeys& AchievePropertyKeys::instance() {
    return GameState<AchievePropertyKeys>();
}

bool AchievePropertyKeys::IsExistsCategory(std::string_view category) const {
    return FindRow(categories, category, &Category::category) != nullptr;
}

bool AchievePropertyKeys::IsExistsAction(std::string_view action) const {
    // Looks at the word alone; the categories listed with the action play no part.
    return FindRow(actions, action, &Action::action) != nullptr;
}

bool AchievePropertyKeys::IsExistsName(std::string_view name) const {
    return FindRow(names, name, &Name::name) != nullptr;
}

}  // namespace Tarvo
