#pragma once

#include <string>
#include <vector>

#include "platform/files/preference_file.h"

namespace Tarvo {

/// What the store plays when it opens, and what becomes of its copy. `prefs.db` is the player's
/// progress and the newest record; the copy only lends what the store lost:
///
/// - Without a seal, a row that could not be read from the store comes from the copy, together
///   with the keys that begin with its key, so that a value and its companion come from one file.
///   Everything that was read is the store's.
/// - With a seal, a store that lost its identity row takes it from the spare that it keeps of it.
///   Each file belongs to the install under whose identity most of its sealed pairs
///   hold, among the identities that the two files name; where none of its pairs holds, to the one
///   that it names itself. An identity row never outvotes the pairs that it vouches for. A store
///   whose pairs hold under neither file's identity and that names none, its own having gone with
///   a damaged page, belongs to an install that neither names.
/// - A copy of the store's own install, or a store or a copy that belongs to none, lends to the
///   store: the rows that could not be read, as without a seal; a sealed pair that fails in the
///   store, or is missing from it, where the copy's pair holds; a plain value that the store lacks;
///   and the identity row becomes the install's. Each but the unread rows is named.
/// - A copy of another install lends nothing, not even the rows that could not be read: the store
///   is played as it could be read, and the copy is to be kept aside under a name of its own.
/// - A pair that holds in neither file stays as the store has it, reads as its default, and is
///   left out of every copy.
struct PreferenceSettlement {
    /// What is played.
    PreferenceMap values;
    /// How many values came from the copy because the store's rows could not be read.
    std::size_t unreadFromCopy = 0;
    /// The keys of the values that came from the copy because the store's failed their digests,
    /// were missing or belonged to another install, in order.
    std::vector<std::string> restored;
    /// The copy holds the progress of another install.
    bool copyIsAnotherInstall = false;
};

/// The key under which a store keeps its identity a second time. It sorts before every key that
/// begins with a letter, a digit or `_`, so that one damaged page seldom takes both.
std::string SpareIdentityKey(const PreferenceSeal& seal);

/// Settles `store`, what could be read of the store, with `copy`, the copy's values if it could be
/// read, by `seal` if there is one.
PreferenceSettlement Settle(const PreferenceSalvage& store, const PreferenceMap* copy,
                            const PreferenceSeal* seal);

/// Whether the log that turns `alone`, the store as its file holds it, into `read` is another
/// store's: one that names another install, or makes a pair fail that holds under the install of
/// `alone`. A log of the store's own commits, each whole, does neither.
bool IsAnotherStoresLog(const PreferenceSeal& seal, const PreferenceMap& alone,
                        const PreferenceMap& read);

/// The keys of the pairs of `values` that fail `seal`, which no copy takes.
PreferenceKeys Unsealed(const PreferenceMap& values, const PreferenceSeal& seal);

}  // namespace Tarvo
