#include "platform/files/preference_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/files.h"
#include "platform/files/file_checks.h"
#include "platform/files/store_names.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Marks a store of this game. One written before the mark was set has none, and gets it.
constexpr int APPLICATION_ID = 0x546B5072;
constexpr std::string_view TABLE = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* STORE_SQL = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)";
constexpr const char* REMOVE_SQL = "DELETE FROM prefs WHERE key = ?";
/// The journals that SQLite may keep beside a database.
constexpr std::array<std::string_view, 3> JOURNALS = {"-wal", "-shm", "-journal"};
/// A copy is written under the target's name followed by this, and a replaced store likewise.
constexpr std::string_view NEW_COPY = ".new";
constexpr std::string_view REPLACEMENT = ".mended";
/// The write-ahead log is folded into the file when it holds this many of the store's pages...
constexpr int JOURNAL_PER_STORE_PAGE = 2;
/// ... or this many pages, whichever is more, so that a small store is not folded at every commit.
constexpr int JOURNAL_PAGES_MIN = 8;

std::string ReadText(sqlite3_stmt* row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : "";
}

Preference ReadValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return float(sqlite3_column_double(row, column));
        // This is how SQLite stores a float that is not a number.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return ReadText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int slot, int value) {
    return sqlite3_bind_int(statement, slot, value);
}

int Bind(sqlite3_stmt* statement, int slot, float value) {
    return sqlite3_bind_double(statement, slot, value);
}

int Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
    return sqlite3_bind_text64(statement, slot, value.data(), value.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return std::string(path.string()).append(suffix);
}

/// Removes the database at `path` and its journals, where they are plain files.
void RemoveStore(const fs::path& path) {
    std::error_code error;
    if (IsPlainFile(path)) fs::remove(path, error);
    for (const std::string_view journal : JOURNALS) {
        if (IsPlainFile(WithSuffix(path, journal))) fs::remove(WithSuffix(path, journal), error);
    }
}

/// Each rename outlasts a power cut before the next is made, so that the order of the renames holds
/// on the disk as it does for a crash.
void Rename(const fs::path& from, const fs::path& to) {
    try {
        RenameDurably(from, to);
    } catch (const fs::filesystem_error& error) {
        throw PreferenceFileError(fmt::format("cannot rename {} to {}: {}", from.string(),
                                              to.string(), error.code().message()),
                                  false);
    }
}

/// Opens `path` for reading as a file that nothing writes, ignoring any journal beside it.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += char(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

bool PreferenceSalvage::Unread(std::string_view key) const {
    if (whole) return false;
    // The keys that begin with a key follow it, so those of the last one read may have been lost.
    if (readTo && readTo->starts_with(key)) return true;
    return (!readTo || key > *readTo) && (!readFrom || key < *readFrom);
}

PreferenceMap PreferenceSalvage::Mend(const PreferenceMap& copy, std::size_t& fromCopy) const {
    PreferenceKeys keys;
    for (const PreferenceMap* file : {&values, &copy}) {
        for (const auto& entry : *file) keys.insert(entry.first);
    }
    PreferenceMap merged;
    // The keys that begin with a key follow it in order.
    for (auto group = keys.begin(); group != keys.end();) {
        const auto end = std::find_if(std::next(group), keys.end(), [&](const std::string& key) {
            return !key.starts_with(*group);
        });
        const bool unread =
            std::any_of(group, end, [&](const std::string& key) { return Unread(key); });
        const PreferenceMap& source = unread ? copy : values;
        for (; group != end; ++group) {
            const auto entry = source.find(*group);
            if (entry == source.end()) continue;
            merged.insert(*entry);
            fromCopy += unread;
        }
    }
    return merged;
}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(Database database) : database_(std::move(database)) {
    // Closing folds the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

PreferenceFile::PreferenceFile(const fs::path& path, Opening opening)
    : PreferenceFile(Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    CheckIntegrity();
    if (CheckLayout() && opening == Opening::MustHoldStore) {
        throw PreferenceFileError("it holds no store", true);
    }
    static const std::string setup = fmt::format(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA application_id = {};"
        "CREATE TABLE IF NOT EXISTS{}",
        APPLICATION_ID, TABLE.substr(std::string_view("CREATE TABLE").size()));
    Execute(setup.c_str());
    LimitJournal();
    PrepareWrites();
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::PrepareWrites() {
    store_ = Prepare(STORE_SQL);
    remove_ = Prepare(REMOVE_SQL);
}

PreferenceFile::Database PreferenceFile::Connect(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    Database owned(database);
    Check(database, opened);
    return owned;
}

void PreferenceFile::LimitJournal() {
    const int pages =
        std::max(JOURNAL_PAGES_MIN, JOURNAL_PER_STORE_PAGE * Number("PRAGMA page_count"));
    Check(sqlite3_wal_autocheckpoint(database_.get(), pages));
    // A transaction larger than that, such as a mended store's, leaves no larger log behind.
    const std::string limit = fmt::format("PRAGMA journal_size_limit = {}",
                                          std::int64_t(pages) * Number("PRAGMA page_size"));
    Number(limit.c_str());
}

void PreferenceFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || ReadText(check.get(), 0) != "ok") {
        throw PreferenceFileError("the integrity check failed", true);
    }
}

bool PreferenceFile::CheckLayout() {
    const int id = Number("PRAGMA application_id");
    if (id != 0 && id != APPLICATION_ID) {
        throw PreferenceFileError(
            fmt::format("it is not a store of this game: its mark is {:#x}", unsigned(id)), true);
    }
    const Statement schema = Prepare("SELECT sql FROM sqlite_schema");
    int entries = 0;
    for (; Step(schema); ++entries) {
        if (ReadText(schema.get(), 0) != TABLE) {
            throw PreferenceFileError("it is not a store of this game: its tables differ", true);
        }
    }
    return entries == 0;
}

PreferenceMap PreferenceFile::Read() {
    PreferenceMap values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) values.emplace(ReadText(rows.get(), 0), ReadValue(rows.get(), 1));
    return values;
}

void PreferenceFile::Write(const PreferenceKeys& keys, const PreferenceMap& values) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) WriteKey(key, values);
        Execute("COMMIT");
    } catch (const PreferenceFileError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::LeaveLogUnfolded() {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void PreferenceFile::CopyTo(const fs::path& target, const PreferenceKeys& leftOut) {
    const fs::path temporary = NewCopy(target);
    // A copy newer than what the store keeps through a power cut would be lost to it: the store's
    // log is synced first, which a commit leaves to the checkpoints.
    Execute("PRAGMA wal_checkpoint(PASSIVE)");
    // What a crash left of an earlier copy, its journal included, must not be taken up again.
    RemoveStore(temporary);
    try {
        {
            PreferenceFile copy(Connect(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
            sqlite3_backup* backup =
                sqlite3_backup_init(copy.database_.get(), "main", database_.get(), "main");
            if (!backup) copy.Check(sqlite3_errcode(copy.database_.get()));
            sqlite3_backup_step(backup, -1);
            copy.Check(sqlite3_backup_finish(backup));
            copy.PrepareWrites();
            for (const std::string& key : leftOut) copy.WriteKey(key, {});
            // Without a log of its own, the copy is one file that can be read without writing.
            copy.Execute("PRAGMA journal_mode = DELETE");
            copy.CheckIntegrity();
        }
        Rename(temporary, target);
    } catch (...) {
        RemoveStore(temporary);
        throw;
    }
    // Another store's journal would roll the new copy back to that store's pages.
    RemoveStore(WithSuffix(target, "-journal"));
}

fs::path PreferenceFile::NewCopy(const fs::path& target) {
    return WithSuffix(target, NEW_COPY);
}

PreferenceMap PreferenceFile::ReadCopy(const fs::path& path) {
    PreferenceFile copy(Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
    copy.CheckIntegrity();
    if (copy.CheckLayout()) throw PreferenceFileError("it holds no store", true);
    return copy.Read();
}

PreferenceSalvage PreferenceFile::SalvageCopy(const fs::path& path) {
    try {
        PreferenceFile copy(Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
        return copy.SalvageRows();
    } catch (const PreferenceFileError&) {
        return {};
    }
}

std::optional<fs::path> PreferenceFile::Replace(const fs::path& path, const PreferenceMap& values) {
    const fs::path replacement = WithSuffix(path, REPLACEMENT);
    RemoveStore(replacement);
    try {
        PreferenceFile file(Connect(replacement, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        // One transaction under a journal of its own: a crash leaves no store that looks whole.
        file.Execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
        file.Execute(fmt::format("PRAGMA application_id = {}; {}", APPLICATION_ID, TABLE).c_str());
        file.PrepareWrites();
        for (const auto& entry : values) file.WriteKey(entry.first, values);
        file.Execute("COMMIT");
    } catch (...) {
        RemoveStore(replacement);
        throw;
    }
    return TakePlace(replacement, path);
}

PreferenceFile::Draft PreferenceFile::ReadDraft(const fs::path& draft) {
    if (!IsPlainFile(draft)) return Draft::Nothing;
    try {
        // Opening it rolls back what a crash left of its transaction.
        PreferenceFile file(Connect(draft, SQLITE_OPEN_READWRITE));
        file.CheckIntegrity();
        if (!file.CheckLayout()) return Draft::Whole;
    } catch (const PreferenceFileError&) {
        // Not what a crash leaves of a draft, which its journal rolls back to nothing.
        std::error_code error;
        if (fs::file_size(draft, error) > 0 && !error) return Draft::Other;
    }
    RemoveStore(draft);
    return Draft::Nothing;
}

bool PreferenceFile::HoldsDatabase(const fs::path& path) {
    constexpr std::string_view HEADER("SQLite format 3\0", 16);
    std::string start(HEADER.size(), '\0');
    std::ifstream(path, std::ios::binary).read(start.data(), std::streamsize(start.size()));
    return start == HEADER;
}

fs::path PreferenceFile::Replacement(const fs::path& path) {
    return WithSuffix(path, REPLACEMENT);
}

std::optional<fs::path> PreferenceFile::FinishReplace(const fs::path& path) {
    return TakePlace(Replacement(path), path);
}

std::optional<fs::path> PreferenceFile::TakePlace(const fs::path& replacement,
                                                  const fs::path& path) {
    std::optional<fs::path> aside;
    const bool found = IsThere(path);
    // A journal left beside a missing store must not be taken for the new one's.
    if (found || std::ranges::any_of(
                     JOURNALS, [&](auto journal) { return IsThere(WithSuffix(path, journal)); })) {
        aside = SetAside(path, DAMAGED);
    }
    Rename(replacement, path);
    return found ? aside : std::nullopt;
}

fs::path PreferenceFile::SetAside(const fs::path& path, std::string_view suffix) {
    // The index is SQLite's to rebuild, and an empty log holds nothing.
    std::error_code ignored;
    if (IsPlainFile(WithSuffix(path, "-shm"))) fs::remove(WithSuffix(path, "-shm"), ignored);
    if (IsPlainFile(WithSuffix(path, "-wal")) &&
        fs::file_size(WithSuffix(path, "-wal"), ignored) == 0)
        fs::remove(WithSuffix(path, "-wal"), ignored);
    // A name is free where nothing stands under it or its journals' names, but for a journal that
    // a set-aside cut short already moved there, which the store is to join.
    const auto taken = [&](const fs::path& target) {
        return IsThere(target) || std::ranges::any_of(JOURNALS, [&](std::string_view journal) {
                   const fs::path moved = WithSuffix(target, journal);
                   return IsThere(moved) &&
                          !(IsPlainFile(moved) && !IsThere(WithSuffix(path, journal)));
               });
    };
    fs::path target = WithSuffix(path, suffix);
    for (int copy = 2; taken(target); ++copy) {
        target = fmt::format("{}{}-{}", path.string(), suffix, copy);
    }
    // The store goes last: a crash in between leaves it where a mended store, written whole
    // already, takes its place.
    for (const std::string_view journal : JOURNALS) {
        if (IsThere(WithSuffix(path, journal)))
            Rename(WithSuffix(path, journal), WithSuffix(target, journal));
    }
    if (IsThere(path)) Rename(path, target);
    return target;
}

std::size_t PreferenceFile::LongestPath() {
    // The copy being written gets a journal; every other name beside the store is shorter.
    return std::size_t(sqlite3_vfs_find(nullptr)->mxPathname) - NEW_COPY.size() -
           std::string_view("-journal").size();
}

PreferenceMap PreferenceFile::ReadInPlace(const fs::path& path, Opening opening) {
    PreferenceFile file(Connect(path, SQLITE_OPEN_READWRITE));
    // Held alone, the log's index lives in memory rather than in a file that would have to grow.
    file.Execute("PRAGMA locking_mode = EXCLUSIVE");
    file.CheckIntegrity();
    if (!file.CheckLayout()) return file.Read();
    if (opening == Opening::MustHoldStore) throw PreferenceFileError("it holds no store", true);
    return {};
}

PreferenceSalvage PreferenceFile::Salvage(const fs::path& path) {
    try {
        PreferenceFile file(Connect(path, SQLITE_OPEN_READWRITE));
        // Held alone, the log's index lives in memory rather than in a file that would have to
        // grow.
        file.Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA query_only = ON");
        return file.SalvageRows();
    } catch (const PreferenceFileError&) {
        return {};
    }
}

PreferenceSalvage PreferenceFile::SalvageRows() {
    PreferenceSalvage salvage;
    try {
        // A writable schema lets the rows of a file that was cut short be read.
        Execute("PRAGMA writable_schema = ON");
        if (CheckLayout()) return salvage;
        salvage.whole =
            Scan("SELECT key, value FROM prefs ORDER BY key", salvage.values, salvage.readTo);
        if (!salvage.whole) {
            Scan("SELECT key, value FROM prefs ORDER BY key DESC", salvage.values,
                 salvage.readFrom);
        }
    } catch (const PreferenceFileError&) {
        // What was read before the failure is all there is.
    }
    return salvage;
}

bool PreferenceFile::Scan(const char* sql, PreferenceMap& values,
                          std::optional<std::string>& last) {
    const Statement rows = Prepare(sql);
    try {
        while (Step(rows)) {
            last = ReadText(rows.get(), 0);
            values.emplace(*last, ReadValue(rows.get(), 1));
        }
    } catch (const PreferenceFileError&) {
        return false;
    }
    return true;
}

void PreferenceFile::WriteKey(const std::string& key, const PreferenceMap& values) {
    const auto entry = values.find(key);
    const Statement& statement = entry == values.end() ? remove_ : store_;
    sqlite3_reset(statement.get());
    Check(Bind(statement.get(), 1, key));
    if (entry != values.end()) {
        std::visit([&](const auto& value) { Check(Bind(statement.get(), 2, value)); },
                   entry->second);
    }
    Step(statement);
}

int PreferenceFile::Number(const char* sql) {
    const Statement statement = Prepare(sql);
    Step(statement);
    return sqlite3_column_int(statement.get(), 0);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool PreferenceFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::Check(int result) const {
    Check(database_.get(), result);
}

void PreferenceFile::Check(sqlite3* database, int result) {
    if (result == SQLITE_OK) return;
    // The statements are fixed, so a plain error means that the table is not ours.
    const bool damaged =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceFileError(Explain(database, result), damaged);
}

std::string PreferenceFile::Explain(sqlite3* database, int result) {
    const int error = database ? sqlite3_system_errno(database) : 0;
    // SQLite names most failures of the disk alike.
    if (result == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG)
        return "the disk is full";
    const char* message = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    if (error == EACCES || error == EPERM || error == EROFS)
        return fmt::format("{}: {}", message, std::strerror(error));
    return message;
}

}  // namespace Tarvo
