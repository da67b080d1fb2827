/*
 * Keeps the counters of the running game in a list and saves them as one encrypted text under one
 * key. `Load` parses that text into the list, `Set` and `Incr` touch only the list, and `Flush`
 * writes the whole list back. `Load` therefore has to come before the first `Flush`, which would
 * otherwise replace the stored counters with the few in memory, and a later `Load` drops changes
 * not yet flushed.
 */
#include "storage/achievements/achieve_store.h"

#include <algorithm>
#include <vector>

#include "core/singletons/game_context.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "engine/base/log.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/prefs/safe_values.h"

namespace Tarvo::AchieveStore {
namespace {

constexpr std::string_view ACHIEVE_STORE = "_ACHIEVE_STORE";

struct Counter {
    int hash;
    SafeInt value;
};

/// In the order first added, which is the order stored.
std::vector<Counter>& counters() {
    struct Counters {
        std::vector<Counter> list;
    };
    return GameState<Counters>().list;
}

// The pointer leads into the vector, so it holds only until a counter is added or the list is
// cleared.
SafeInt* Find(int hash) {
    const auto found = std::ranges::find(counters(), hash, &Counter::hash);
    return found == counters().end() ? nullptr : &found->value;
}

SafeInt& FindOrAdd(int hash) {
    if (SafeInt* value = Find(hash)) return *value;
    counters().push_back({hash, SafeInt()});
    return counters().back().value;
}

/// A piece is the hash and the value, and whatever follows a second ":" is not read.
bool LoadPiece(std::string_view piece) {
    const std::vector<std::string> parts = Strings::Split(piece, ":");
    if (parts.size() < 2) return false;
    const std::optional<int> hash = TryParse<int>(parts[0]);
    const std::optional<int> value = TryParse<int>(parts[1]);
    // Both numbers must parse before anything is set, so a bad piece leaves no half-made counter.
    if (!hash || !value) return false;
    // A hash that comes twice ends as one counter with the later value.
    Set(*hash, *value);
    return true;
}

}  // namespace

void Load() {
    Clear();
    for (const std::string& piece : Strings::Split(EncryptedPrefs::GetString(ACHIEVE_STORE), "|")) {
        // `Flush` writes a "|" before each counter, so an empty piece ahead of the first is normal
        // and not logged.
        if (!piece.empty() && !LoadPiece(piece)) {
            Log::Error("[TARVO::AchieveStore] Load:: \"{}\" is not a counter", piece);
        }
    }
}

void Init() {
    Load();
}

void Flush() {
    std::string text;
    // Hash 5 at 2 and hash 9 at 1 become "|5:2|9:1".
    for (const auto& [hash, value] : counters()) text += Format("|{0}:{1}", hash, value.Get());
    EncryptedPrefs::SetString(ACHIEVE_STORE, text);
}

void Clear() {
    counters().clear();
}

bool Has(int hash) {
    return Find(hash) != nullptr;
}

int Get(int hash) {
    const SafeInt* value = Find(hash);
    // Reading a missing counter does not add it, so `Has` stays false.
    return value ? value->Get() : 0;
}

int Set(int hash, int value) {
    // Adds a missing counter, so setting even 0 makes `Has` true.
    return FindOrAdd(hash).Reset(value);
}

int Incr(int hash, int amount) {
    return FindOrAdd(hash).Incr(amount);
}

}  // namespace Tarvo::AchieveStore
