#include "platform/files/preference_settlement.h"

#include <algorithm>
#include <optional>

namespace Tarvo {
namespace {

/// The identity row of `values`, empty where there is none.
std::string IdentityIn(const PreferenceSeal& seal, const PreferenceMap& values) {
    const auto entry = values.find(seal.IdentityKey());
    const auto* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string();
}

/// A sealed value and the companion that vouches for it.
struct SealedPair {
    std::string key;
    std::string companion;

    /// Whether `values` holds the pair, and its companion vouches for its value in an install of
    /// `identity`.
    bool HoldsIn(const PreferenceSeal& seal, const PreferenceMap& values,
                 std::string_view identity) const {
        const auto value = values.find(key);
        const auto digest = values.find(companion);
        if (value == values.end() || digest == values.end()) return false;
        const auto* text = std::get_if<std::string>(&digest->second);
        return text && seal.Holds(key, value->second, *text, identity);
    }

    /// Whether `values` and `others` hold the same of the pair.
    bool IsAlikeIn(const PreferenceMap& values, const PreferenceMap& others) const {
        const auto alike = [&](const std::string& name) {
            const auto one = values.find(name);
            const auto other = others.find(name);
            if (one == values.end() || other == others.end())
                return one == values.end() && other == others.end();
            return one->second == other->second;
        };
        return alike(key) && alike(companion);
    }

    void CopyInto(PreferenceMap& values, const PreferenceMap& from) const {
        values.insert_or_assign(key, from.at(key));
        values.insert_or_assign(companion, from.at(companion));
    }
};

/// The sealed pairs of which `values` holds a companion, by key.
std::map<std::string, SealedPair, std::less<>> Pairs(const PreferenceSeal& seal,
                                                     const PreferenceMap& values) {
    std::map<std::string, SealedPair, std::less<>> pairs;
    for (const auto& entry : values) {
        if (auto key = seal.SealedKey(entry.first))
            pairs.emplace(*key, SealedPair{*key, entry.first});
    }
    return pairs;
}

/// The install that `values` belong to: of `identities`, the one under which most of their pairs
/// hold; where none holds, the one that they name.
std::string InstallOf(const PreferenceSeal& seal, const PreferenceMap& values,
                      const std::vector<std::string>& identities) {
    std::string named = IdentityIn(seal, values);
    // Where the files agree, no vote can come out otherwise.
    if (identities.size() == 1 && identities.front() == named) return named;
    const auto pairs = Pairs(seal, values);
    std::optional<std::string> install;
    long most = 0;
    for (const std::string& identity : identities) {
        const long votes = std::ranges::count_if(
            pairs, [&](const auto& pair) { return pair.second.HoldsIn(seal, values, identity); });
        if (votes > most || (votes == most && votes > 0 && identity == named)) {
            most = votes;
            install = identity;
        }
    }
    return install.value_or(named);
}

/// The identities that the two files name, the store's spare included.
std::vector<std::string> NamedIdentities(const PreferenceSeal& seal, const PreferenceMap& store,
                                         const PreferenceMap& copy) {
    std::vector<std::string> identities;
    const auto add = [&](std::string identity) {
        if (!identity.empty() && std::ranges::find(identities, identity) == identities.end())
            identities.push_back(std::move(identity));
    };
    add(IdentityIn(seal, store));
    add(IdentityIn(seal, copy));
    const auto spare = store.find(SpareIdentityKey(seal));
    if (spare != store.end()) {
        if (const auto* text = std::get_if<std::string>(&spare->second)) add(*text);
    }
    return identities;
}

/// Lends `store` what it lost of a copy of its own install, `identity`.
void Lend(const PreferenceSeal& seal, const PreferenceMap& copy, const std::string& identity,
          PreferenceSettlement& settled) {
    PreferenceMap& values = settled.values;
    auto pairs = Pairs(seal, values);
    pairs.merge(Pairs(seal, copy));
    for (const auto& [key, pair] : pairs) {
        // A pair as the copy has it gains nothing from it, and is not judged, which saves digests.
        if (pair.IsAlikeIn(values, copy) || pair.HoldsIn(seal, values, identity)) continue;
        if (!pair.HoldsIn(seal, copy, identity)) continue;
        pair.CopyInto(values, copy);
        settled.restored.push_back(key);
    }
    for (const auto& [key, value] : copy) {
        const bool plain = key != seal.IdentityKey() && key != SpareIdentityKey(seal) &&
                           !seal.SealedKey(key) && !pairs.contains(key);
        if (plain && values.emplace(key, value).second) settled.restored.push_back(key);
    }
    if (!identity.empty() && IdentityIn(seal, values) != identity) {
        values.insert_or_assign(std::string(seal.IdentityKey()), identity);
        settled.restored.emplace_back(seal.IdentityKey());
    }
    std::ranges::sort(settled.restored);
}

}  // namespace

std::string SpareIdentityKey(const PreferenceSeal& seal) {
    return "!" + std::string(seal.IdentityKey());
}

PreferenceSettlement Settle(const PreferenceSalvage& read, const PreferenceMap* copy,
                            const PreferenceSeal* seal) {
    PreferenceSettlement settled;
    PreferenceSalvage store = read;
    if (seal && IdentityIn(*seal, store.values).empty()) {
        const auto spare = store.values.find(SpareIdentityKey(*seal));
        if (spare != store.values.end())
            store.values.insert_or_assign(std::string(seal->IdentityKey()), spare->second);
    }
    if (!copy) {
        settled.values = store.Mend({}, settled.unreadFromCopy);
        return settled;
    }
    if (!seal) {
        settled.values = store.Mend(*copy, settled.unreadFromCopy);
        return settled;
    }
    const std::vector<std::string> identities = NamedIdentities(*seal, store.values, *copy);
    const std::string ours = InstallOf(*seal, store.values, identities);
    const std::string copys = InstallOf(*seal, *copy, identities);
    // Pairs that hold under no identity that the files name are of an install that neither names,
    // as when the store's identity went with a damaged page.
    const bool oursUnnamed = ours.empty() && !Pairs(*seal, store.values).empty();
    if (!copys.empty() && (oursUnnamed || (!ours.empty() && ours != copys))) {
        settled.copyIsAnotherInstall = true;
        settled.values = store.Mend({}, settled.unreadFromCopy);
        // Where the pairs name it by its spare rather than its row.
        if (!ours.empty()) settled.values.insert_or_assign(std::string(seal->IdentityKey()), ours);
        return settled;
    }
    settled.values = store.Mend(*copy, settled.unreadFromCopy);
    Lend(*seal, *copy, ours.empty() ? copys : ours, settled);
    return settled;
}

bool IsAnotherStoresLog(const PreferenceSeal& seal, const PreferenceMap& alone,
                        const PreferenceMap& read) {
    const std::string install = InstallOf(seal, alone, NamedIdentities(seal, alone, read));
    // A store that belongs to no install yet has nothing to judge its log by.
    if (install.empty()) return false;
    const std::string named = IdentityIn(seal, read);
    if (!named.empty() && named != install) return true;
    return std::ranges::any_of(Pairs(seal, read), [&](const auto& entry) {
        const SealedPair& pair = entry.second;
        return read.contains(pair.key) && !pair.IsAlikeIn(read, alone) &&
               !pair.HoldsIn(seal, read, install);
    });
}

PreferenceKeys Unsealed(const PreferenceMap& values, const PreferenceSeal& seal) {
    PreferenceKeys unsealed;
    const std::string identity = IdentityIn(seal, values);
    for (const auto& [key, pair] : Pairs(seal, values)) {
        if (pair.HoldsIn(seal, values, identity)) continue;
        unsealed.insert(pair.key);
        unsealed.insert(pair.companion);
    }
    return unsealed;
}

}  // namespace Tarvo
