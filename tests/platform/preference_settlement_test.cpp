/*
 * Checks how a store of preferences is settled against its copy, with and without a seal. The
 * sealed cases build an install's values, spoil them with With, WithPair or Without, and compare
 * what Settle plays and what it restored from the copy. With a seal, digests tell which pairs are
 * intact and whose they are; without one, the range that could be read decides. The last two tests
 * use the seal to find failing pairs and another store's log.
 */
#include "platform/files/preference_settlement.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Tarvo {
namespace {

/// Seals as the game does, with a readable digest: a companion `key~` holds `key@identity=value`.
class ReadableSeal final : public PreferenceSeal {
public:
    std::string_view IdentityKey() const override { return "id"; }
    std::optional<std::string> SealedKey(std::string_view key) const override {
        if (!key.ends_with('~')) return std::nullopt;
        return std::string(key.substr(0, key.size() - 1));
    }
    // A change of key, value or identity breaks the digest. std::get throws for a value that is
    // not an int, so sealed pairs here hold ints.
    bool Holds(std::string_view key, const Preference& value, std::string_view digest,
               std::string_view identity) const override {
        return digest == Digest(key, std::get<int>(value), identity);
    }

    // Digest("coin", 1540, "ours") gives "coin@ours=1540", so a failed comparison shows which part
    // differs.
    static std::string Digest(std::string_view key, int value, std::string_view identity) {
        return fmt::format("{}@{}={}", key, identity, value);
    }
};

/// An install's values: its identity and sealed pairs.
PreferenceMap Install(std::string_view identity,
                      std::initializer_list<std::pair<const char*, int>> pairs) {
    PreferenceMap values = {{"id", std::string(identity)}};
    for (const auto& [key, value] : pairs) {
        values.emplace(key, value);
        values.emplace(std::string(key) + "~", ReadableSeal::Digest(key, value, identity));
    }
    return values;
}

// Changes one row and leaves its companion alone, which breaks a sealed pair: coin set to 1617
// keeps the digest for 1616. The map is taken by value, so shared maps stay unchanged.
PreferenceMap With(PreferenceMap values, const std::string& key, Preference value) {
    values.insert_or_assign(key, std::move(value));
    return values;
}

/// `values` with a pair of `key` sealed under `identity`.
PreferenceMap WithPair(PreferenceMap values, const std::string& key, int value,
                       std::string_view identity = "ours") {
    // Value and digest change together, so the pair holds, but under the identity given: "theirs"
    // plants another install's pair among ours.
    values.insert_or_assign(key, value);
    values.insert_or_assign(key + "~", ReadableSeal::Digest(key, value, identity));
    return values;
}

PreferenceMap Without(PreferenceMap values, std::initializer_list<const char*> keys) {
    for (const char* key : keys) values.erase(key);
    return values;
}

// Marks the store as read completely, so that a row it lacks does not count as unread.
PreferenceSalvage Whole(PreferenceMap values) {
    return {.values = std::move(values), .whole = true};
}

TEST(PreferenceSettlementTest, TheStoreIsPlayedAndItsCopyLendsOnlyWhatItLost) {
    const ReadableSeal seal;
    // These two differ in coin alone: 1540 in a result shows that the older map's pair was used,
    // 1616 the newer one's.
    const PreferenceMap ours = Install("ours", {{"coin", 1540}, {"level", 27}});
    const PreferenceMap newer = Install("ours", {{"coin", 1616}, {"level", 27}});
    const PreferenceMap theirs = Install("theirs", {{"coin", 99}, {"level", 3}});
    struct Case {
        const char* name;
        PreferenceSalvage store;
        std::optional<PreferenceMap> copy;
        PreferenceMap played;
        std::vector<std::string> restored;
        bool copyIsAnotherInstall = false;
    };
    // What is left when newer loses its coin. Value and digest come from the copy together, as
    // 1540 would not hold beside the digest for 1616.
    const PreferenceMap lent = WithPair(newer, "coin", 1540);
    // The digests count for more than the id row. In the last case gold and level hold under
    // "ours" and coin under "theirs", so the store is ours in spite of its id, and coin and id are
    // restored. In the case before it, coin and level hold under "theirs" and gold alone under
    // "ours", so the store is played unchanged as another install's. A value that fails on both
    // sides stays as the store has it: 5, not 6.
    const std::vector<Case> cases = {
        {"a sound store newer than its copy", Whole(newer), ours, newer, {}},
        {"no copy", Whole(newer), std::nullopt, newer, {}},
        {"a changed value", Whole(With(newer, "coin", 1617)), ours, lent, {"coin"}},
        {"every digest changed",
         Whole(With(With(newer, "coin~", "x"), "level~", "y")),
         ours,
         ours,
         {"coin", "level"}},
        {"a value without its digest", Whole(Without(newer, {"coin~"})), ours, lent, {"coin"}},
        {"a pair deleted", Whole(Without(newer, {"coin", "coin~"})), ours, lent, {"coin"}},
        {"a value renamed",
         Whole(With(Without(newer, {"coin"}), "coins", 1616)),
         ours,
         With(lent, "coins", 1616),
         {"coin"}},
        {"every row deleted", Whole({}), ours, ours, {"coin", "id", "level"}},
        {"a plain value lost",
         Whole(newer),
         With(ours, "agreed", 1),
         With(newer, "agreed", 1),
         {"agreed"}},
        {"the store's identity changed", Whole(With(newer, "id", "ourx")), ours, newer, {"id"}},
        {"the copy's identity changed", Whole(newer), With(ours, "id", "ourx"), newer, {}},
        {"a value that holds nowhere",
         Whole(With(newer, "coin", 5)),
         With(ours, "coin", 6),
         With(newer, "coin", 5),
         {}},
        {"another install's copy", Whole(newer), theirs, newer, {}, true},
        {"another install's store", Whole(theirs), ours, theirs, {}, true},
        // A damaged page took the store's identity.
        {"a store that names no install, beside another install's copy",
         Whole(Without(newer, {"id"})),
         theirs,
         Without(newer, {"id"}),
         {},
         true},
        {"a store that names its install by its spare alone, beside another install's copy",
         Whole(With(Without(newer, {"id"}), "!id", "ours")),
         theirs,
         With(newer, "!id", "ours"),
         {},
         true},
        // Another store's journal put some of its pages, and its identity, in the store.
        {"a journal of another store that left most of its pairs",
         Whole(WithPair(theirs, "gold", 7)),
         ours,
         WithPair(theirs, "gold", 7),
         {},
         true},
        {"a journal of another store that left few of its pairs",
         Whole(With(WithPair(WithPair(newer, "gold", 7), "coin", 99, "theirs"), "id", "theirs")),
         WithPair(ours, "gold", 7),
         WithPair(lent, "gold", 7),
         {"coin", "id"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PreferenceSettlement settled =
            Settle(test.store, test.copy ? &*test.copy : nullptr, &seal);
        EXPECT_EQ(settled.values, test.played);
        EXPECT_EQ(settled.restored, test.restored);
        EXPECT_EQ(settled.copyIsAnotherInstall, test.copyIsAnotherInstall);
        // Each store here is whole, so no row counts as unread; losses show up in restored.
        EXPECT_EQ(settled.unreadFromCopy, 0);
    }
}

TEST(PreferenceSettlementTest, WithoutASealWhatCouldNotBeReadComesFromTheCopy) {
    // Read up to "b" from the start, and down to "d~" from the end.
    const PreferenceSalvage damaged{
        .values = {{"a", 2}, {"a~", "a2"}, {"b", 2}, {"d~", "d2"}, {"e", 2}, {"e~", "e2"}},
        .readTo = "b",
        .readFrom = "d~"};
    // "gone" sorts after "d~", in the part that was read, so its absence means that it was deleted
    // and the copy does not bring it back.
    const PreferenceMap copy = {{"a", 1},     {"a~", "a1"}, {"b", 1},     {"b~", "b1"}, {"c", 1},
                                {"c~", "c1"}, {"d", 1},     {"d~", "d1"}, {"gone", 1}};
    struct Case {
        const char* name;
        PreferenceSalvage store;
        const PreferenceMap* copy;
        PreferenceMap played;
        // Counts rows, companions included: the gap takes b, b~, c, c~, d and d~, which makes 6.
        // The store's own b and d~ were read, but are replaced because their partners were not.
        std::size_t unreadFromCopy;
    };
    const std::vector<Case> cases = {
        // A value goes with its companion, which begins with its key.
        {"a damaged store",
         damaged,
         &copy,
         {{"a", 2},
          {"a~", "a2"},
          {"b", 1},
          {"b~", "b1"},
          {"c", 1},
          {"c~", "c1"},
          {"d", 1},
          {"d~", "d1"},
          {"e", 2},
          {"e~", "e2"}},
         6},
        // Without a copy, a value that may have lost its companion goes too.
        {"a damaged store without a copy",
         damaged,
         nullptr,
         {{"a", 2}, {"a~", "a2"}, {"d~", "d2"}, {"e", 2}, {"e~", "e2"}},
         0},
        {"a missing store", {}, &copy, copy, copy.size()},
        // Without a seal nothing tells a lost row from a deleted one.
        {"a sound store", Whole({{"a", 3}}), &copy, {{"a", 3}}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PreferenceSettlement settled = Settle(test.store, test.copy, nullptr);
        EXPECT_EQ(settled.values, test.played);
        EXPECT_EQ(settled.unreadFromCopy, test.unreadFromCopy);
        EXPECT_TRUE(settled.restored.empty());
    }
}

TEST(PreferenceSettlementTest, PairsThatFailAreLeftOutOfTheCopy) {
    const ReadableSeal seal;
    // coin is 5 beside a digest for 1, so value and companion are both reported, whichever was
    // changed. plain has no companion and is not reported.
    const PreferenceMap values =
        With(With(Install("ours", {{"coin", 1}, {"level", 2}}), "coin", 5), "plain", 1);
    EXPECT_EQ(Unsealed(values, seal), PreferenceKeys({"coin", "coin~"}));
}

TEST(PreferenceSettlementTest, OnlyALogOfTheStoresOwnCommitsIsApplied) {
    const ReadableSeal seal;
    const PreferenceMap ours = Install("ours", {{"coin", 1550}, {"level", 27}, {"wins", 8}});
    struct Case {
        const char* name;
        // The store's values without the log.
        PreferenceMap alone;
        // The values with the log applied.
        PreferenceMap read;
        bool anotherStores;
    };
    // A log may change, add or remove pairs, and may bring an empty store its first identity, as
    // long as the pairs hold under the store's own identity. One wrong row is enough to refuse it:
    // coin 99 sealed for "theirs", or coin 1551 beside the digest for 1550.
    const std::vector<Case> cases = {
        {"our last commit", ours, WithPair(WithPair(ours, "coin", 1560), "level", 28), false},
        {"a new pair and a removed one", ours,
         Without(WithPair(ours, "gift", 1), {"wins", "wins~"}), false},
        {"the first commit of a store that names no install yet",
         {},
         Install("ours", {{"coin", 0}}),
         false},
        {"another install's page among ours", ours, WithPair(ours, "coin", 99, "theirs"), true},
        {"another install's identity", ours, With(ours, "id", std::string("theirs")), true},
        {"a pair that no install's digest holds", ours, With(ours, "coin", 1551), true},
    };
    for (const Case& log : cases) {
        EXPECT_EQ(IsAnotherStoresLog(seal, log.alone, log.read), log.anotherStores) << log.name;
    }
}

}  // namespace
}  // namespace Tarvo
