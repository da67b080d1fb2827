#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Tarvo {

/// What a start does with a plain file that it finds under one of the store's names.
enum class OnStart {
    /// The store: opened, and mended where it is damaged or missing beside a copy.
    Open,
    /// SQLite's own beside the store or a draft: the log and its index are read with the store, a
    /// draft's journal rolls back what a crash left of the draft's transaction. A store found
    /// there, which is no journal, is set aside first, and named.
    Follow,
    /// A journal that the store never makes, which would turn it back to another store's pages:
    /// set aside unapplied, and named.
    KeepAside,
    /// The copy: read without a byte changed, as a damaged store is read where it is damaged.
    Read,
    /// Never the copy's own, which is written whole and needs no journal: never read, and removed
    /// by the next copy. A store found there is set aside first, and named.
    Ignore,
    /// A draft, written whole before it takes its place: one that holds a whole store takes the
    /// place of a store that is missing or damaged; one that holds nothing, as a crash leaves it,
    /// is removed; any other is kept aside, and named.
    Finish,
    /// A file that was set aside: never opened, written or removed, and none of its names, its
    /// journals' included, is taken again.
    Leave,
};

/// What a start does with anything else under the name: a folder, a named pipe, a device or a link
/// of any kind, which is never opened or followed.
enum class IfNotPlain {
    /// The start is refused, naming it.
    Refuse,
    /// The game plays on without a new copy, and says so.
    NoCopy,
    /// It is left as it is.
    Leave,
};

/// A name of the store: `prefs.db` followed by `suffix`, or for a family every name that begins so.
struct StoreName {
    std::string_view suffix;
    bool family;
    OnStart plain;
    IfNotPlain other;
};

/// The names that files set aside take, after the name they had and before a number where need be.
inline constexpr std::string_view DAMAGED = ".damaged";
inline constexpr std::string_view ANOTHER_INSTALL = ".install-";
inline constexpr std::string_view UNUSED = ".unused";

/// Every name that the store uses in the data folder. The store's checks go by it, and README's
/// "Your progress" says the same for players.
inline constexpr std::array STORE_NAMES = {
    StoreName{"", false, OnStart::Open, IfNotPlain::Refuse},
    StoreName{"-wal", false, OnStart::Follow, IfNotPlain::Refuse},
    StoreName{"-shm", false, OnStart::Follow, IfNotPlain::Refuse},
    StoreName{"-journal", false, OnStart::KeepAside, IfNotPlain::Refuse},
    StoreName{".mended", false, OnStart::Finish, IfNotPlain::Refuse},
    StoreName{".mended-journal", false, OnStart::Follow, IfNotPlain::Refuse},
    StoreName{".backup", false, OnStart::Read, IfNotPlain::NoCopy},
    StoreName{".backup-wal", false, OnStart::Ignore, IfNotPlain::Leave},
    StoreName{".backup-shm", false, OnStart::Ignore, IfNotPlain::Leave},
    StoreName{".backup-journal", false, OnStart::Ignore, IfNotPlain::Leave},
    StoreName{".backup.new", false, OnStart::Finish, IfNotPlain::NoCopy},
    StoreName{".backup.new-journal", false, OnStart::Follow, IfNotPlain::NoCopy},
    StoreName{DAMAGED, true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup.damaged", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup.install-", true, OnStart::Leave, IfNotPlain::Leave},
    // What was kept aside from the names above but the store and its copy.
    StoreName{"-wal.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{"-shm.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{"-journal.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".mended.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".mended-journal.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup-wal.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup-shm.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup-journal.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup.new.unused", true, OnStart::Leave, IfNotPlain::Leave},
    StoreName{".backup.new-journal.unused", true, OnStart::Leave, IfNotPlain::Leave},
};

/// The file of `name` beside the store at `store`.
inline std::filesystem::path NameOf(const std::filesystem::path& store, const StoreName& name) {
    return std::string(store.string()).append(name.suffix);
}

}  // namespace Tarvo
