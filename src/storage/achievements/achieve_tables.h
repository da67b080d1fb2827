#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

enum class AchieveCondition { Greater, GreaterOrEquals, Less, LessOrEquals, Equals };
enum class AchievePropertyType { Count, Flag };

/// Defines one counter.
struct AchieveItem {
    int id = 0;
    std::string category;
    std::string action;
    std::string name;
    AchievePropertyType type = AchievePropertyType::Count;

    bool hasAction() const { return !action.empty(); }
    bool hasName() const { return !name.empty(); }
    int hash() const;
};

/// The counters that exist; the instance holds the game's. A look-up gives the first match, or
/// null.
class AchieveItems {
public:
    static AchieveItems& instance();

    std::vector<AchieveItem> items;

    const AchieveItem* Get(int itemId) const;
    const AchieveItem* GetByHash(int hash) const;
    const AchieveItem* operator[](int itemId) const { return Get(itemId); }
    bool IsExists(int itemId) const { return Get(itemId) != nullptr; }
    bool IsExistsHash(int hash) const { return GetByHash(hash) != nullptr; }
};

/// One condition on one counter.
struct AchieveProperty {
    int itemId = 0;
    AchieveCondition condition = AchieveCondition::Greater;
    int target = 0;

    /// 0 when no counter has that id.
    int hash() const;
    int current() const;
    bool isActive() const;
};

/// An achievement: it is unlocked while all its conditions hold.
struct AchieveSetting {
    int id = 0;
    std::vector<AchieveProperty> relatedProperties;
    int rewardId = 0;
    std::string description;

    bool isUnlocked() const;
    /// The sums of the conditions' counters and of their targets.
    int current() const;
    int total() const;
    /// Not clamped; 0 when the total is.
    float progress() const;
};

/// The achievements that exist, each with an id of its own. Lists of ids are in their order.
class AchieveSettings {
public:
    static AchieveSettings& instance();

    std::vector<AchieveSetting> items;

    /// Null for an unknown id.
    const AchieveSetting* operator[](int achieveId) const;
    std::vector<int> ids() const;
    std::vector<int> GetUnlockedAchieveIds() const;
    std::vector<int> GetLockedAchieveIds() const;
};

/// The words that counters may be named with, for whoever writes the tables.
class AchievePropertyKeys {
public:
    static AchievePropertyKeys& instance();

    struct Category {
        AchievePropertyType type = AchievePropertyType::Count;
        std::string category;
    };
    struct Action {
        std::vector<std::string> categories;
        std::string action;
    };
    struct Name {
        std::string name;
        std::string desc;
    };

    std::vector<Category> categories;
    std::vector<Action> actions;
    std::vector<Name> names;

    bool IsExistsCategory(std::string_view category) const;
    bool IsExistsAction(std::string_view action) const;
    bool IsExistsName(std::string_view name) const;
};

}  // namespace Tarvo
