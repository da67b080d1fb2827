#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/host/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Tarvo {

using PreferenceMap = std::map<std::string, Preference, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// A failure of the preference file.
class PreferenceFileError : public std::runtime_error {
public:
    PreferenceFileError(const std::string& message, bool damaged)
        : std::runtime_error(message), damaged_(damaged) {}

    /// Whether the file's content is at fault, as opposed to the disk or the permissions. A file
    /// that is not a store of this game counts as damaged.
    bool damaged() const { return damaged_; }

private:
    bool damaged_;
};

/// What could still be read of a damaged file: the rows in key order from the start up to the
/// first one that failed, and from the end back down to the first one that failed that way.
struct PreferenceSalvage {
    PreferenceMap values;
    /// Whether every row was read.
    bool whole = false;
    /// The last key read from the start, if any.
    std::optional<std::string> readTo;
    /// The last key read from the end, if any.
    std::optional<std::string> readFrom;

    /// Whether a row of `key`, or of a key that begins with it, may have been among those that
    /// could not be read.
    bool Unread(std::string_view key) const;

    /// The values read where they could be, and those of `copy` elsewhere. A key goes with the keys
    /// that begin with it, so that a value and a companion named after it come from one file.
    /// Counts the values taken from the copy.
    PreferenceMap Mend(const PreferenceMap& copy, std::size_t& fromCopy) const;
};

/// The SQLite database under the preference store. Every failure is a `PreferenceFileError`.
///
/// Writes go to a write-ahead log without waiting for the disk: a crash of the game loses nothing,
/// and a power cut loses at most the last transactions, each of them whole. The log is folded into
/// the file whenever it holds twice the store's pages, so that it stays small.
class PreferenceFile {
public:
    /// Whether a file that holds no store yet may become one.
    enum class Opening { MayCreate, MustHoldStore };

    /// Opens or creates the file and checks its integrity and layout. A damaged file, or one that
    /// is not a store of this game, is left exactly as it was found.
    explicit PreferenceFile(const std::filesystem::path& path,
                            Opening opening = Opening::MayCreate);

    PreferenceMap Read();

    /// In one transaction, stores those of `keys` that are in `values` and removes the others.
    void Write(const PreferenceKeys& keys, const PreferenceMap& values);

    /// Lets closing leave the log beside the file as it is, rather than fold it into the file.
    void LeaveLogUnfolded();

    /// Replaces `target` with a checked copy of the store, without the rows of `leftOut`. A failure
    /// or a crash leaves the old `target` in place, or none if there was none, and nothing of the
    /// new one. The files that it writes must not be there, or be plain files. The store is synced
    /// first, so that no power cut leaves a copy newer than the store.
    void CopyTo(const std::filesystem::path& target, const PreferenceKeys& leftOut = {});

    /// The name under which `CopyTo(target)` writes the copy before it takes the target's place.
    static std::filesystem::path NewCopy(const std::filesystem::path& target);

    /// Reads a copy without changing it, after the checks of opening. One that holds no store is
    /// damaged. A copy is never written in place, so a journal beside it is another store's and is
    /// left alone.
    static PreferenceMap ReadCopy(const std::filesystem::path& path);

    /// Reads what it can of a copy that failed to open, as `Salvage` reads a store, without
    /// changing it.
    static PreferenceSalvage SalvageCopy(const std::filesystem::path& path);

    /// Makes `path` a store of `values` as safely as a commit: the store is written whole beside
    /// it and then takes its place, and only then is what was at `path` set aside. Returns where
    /// that went, if anything was there. A failure leaves `path` as it was.
    static std::optional<std::filesystem::path> Replace(const std::filesystem::path& path,
                                                        const PreferenceMap& values);

    /// Where `Replace(path)` writes the store before it takes the place of `path`.
    static std::filesystem::path Replacement(const std::filesystem::path& path);

    /// What a store being written, which a crash may have cut short, holds.
    enum class Draft { Nothing, Whole, Other };

    /// What `draft` holds after rolling back what a crash left of its transaction. One that holds
    /// nothing is removed, with its journals.
    static Draft ReadDraft(const std::filesystem::path& draft);

    /// Whether the file at `path` begins as a database does.
    static bool HoldsDatabase(const std::filesystem::path& path);

    /// Ends a `Replace` of `path` that a crash cut short, whose replacement holds a whole store:
    /// it takes the place of `path`, and what was there is set aside; returns where that went.
    static std::optional<std::filesystem::path> FinishReplace(const std::filesystem::path& path);

    /// Moves the store at `path` and its journals to a name that is not taken, nor any of its
    /// journals' names, and returns that name, `suffix` after the path and a number where need be.
    /// The log's index, and a log that is empty, are removed rather than kept.
    static std::filesystem::path SetAside(const std::filesystem::path& path,
                                          std::string_view suffix);

    /// Reads the store, after the checks of opening, without writing a byte: for a disk that is
    /// full. A file that holds no store yet reads as empty where it may become one.
    static PreferenceMap ReadInPlace(const std::filesystem::path& path, Opening opening);

    /// The longest path of a store or a copy that SQLite takes, with the names that it and a copy
    /// being written put beside it.
    static std::size_t LongestPath();

    /// Reads what it can of a file that failed to open, leaving the file as it was and writing
    /// nothing beside it. One that is not a store of this game gives nothing.
    static PreferenceSalvage Salvage(const std::filesystem::path& path);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
    using Database = std::unique_ptr<sqlite3, Closer>;

    /// Takes a connection without a look at the file, which closing it then leaves as it is.
    explicit PreferenceFile(Database database);

    static Database Connect(const std::string& name, int flags);
    /// Puts `replacement` in the place of the store at `path`, whose files are set aside.
    static std::optional<std::filesystem::path> TakePlace(const std::filesystem::path& replacement,
                                                          const std::filesystem::path& path);
    void PrepareWrites();
    /// Bounds the write-ahead log by the size of the store.
    void LimitJournal();
    void CheckIntegrity();
    /// Whether the file holds no store yet. Throws for one that is not a store of this game.
    bool CheckLayout();
    /// Reads what it can of the rows, from either end.
    PreferenceSalvage SalvageRows();
    /// Reads rows into `values` until one fails, noting the last key read. Whether none failed.
    bool Scan(const char* sql, PreferenceMap& values, std::optional<std::string>& last);
    /// Stores the value of `key` in `values`, or removes the key where it has none.
    void WriteKey(const std::string& key, const PreferenceMap& values);
    int Number(const char* sql);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool Step(const Statement& statement);
    void Check(int result) const;
    static void Check(sqlite3* database, int result);
    /// What went wrong, in words that say what a player can do about a disk.
    static std::string Explain(sqlite3* database, int result);

    Database database_;
    Statement store_;
    Statement remove_;
};

}  // namespace Tarvo
