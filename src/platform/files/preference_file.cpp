#include "platform/files/preference_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Marks a store of this game. One written before the mark was set has none, and gets it.
constexpr int APPLICATION_ID = 0x546B5072;
constexpr std::string_view TABLE = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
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
    store_ = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?");
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceFile::Database PreferenceFile::Connect(const fs::path& path, int flags) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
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

void PreferenceFile::CopyTo(const fs::path& target, const PreferenceKeys& leftOut) {
    // LongestPath() counts on this name.
    const fs::path temporary = target.string() + ".new";
    // What a crash left of an earlier copy, its journal included, must not be taken up again.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::remove(temporary.string() + suffix);
    }
    {
        PreferenceFile copy(Connect(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        sqlite3_backup* backup =
            sqlite3_backup_init(copy.database_.get(), "main", database_.get(), "main");
        if (!backup) copy.Check(sqlite3_errcode(copy.database_.get()));
        sqlite3_backup_step(backup, -1);
        copy.Check(sqlite3_backup_finish(backup));
        copy.Remove(leftOut);
        // Without a log of its own, the copy is one file that can be read without writing.
        copy.Execute("PRAGMA journal_mode = DELETE");
        copy.CheckIntegrity();
    }
    fs::rename(temporary, target);
}

PreferenceMap PreferenceFile::ReadCopy(const fs::path& path) {
    PreferenceFile copy(Connect(path, SQLITE_OPEN_READONLY));
    copy.CheckIntegrity();
    if (copy.CheckLayout()) throw PreferenceFileError("it holds no store", true);
    return copy.Read();
}

std::size_t PreferenceFile::LongestPath() {
    // A copy is written under the name of the target followed by this, and gets a journal.
    constexpr std::string_view LONGEST_SUFFIX = ".new-journal";
    return std::size_t(sqlite3_vfs_find(nullptr)->mxPathname) - LONGEST_SUFFIX.size();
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
    PreferenceSalvage salvage;
    try {
        PreferenceFile file(Connect(path, SQLITE_OPEN_READWRITE));
        // A writable schema lets the rows of a file that was cut short be read.
        file.Execute("PRAGMA query_only = ON; PRAGMA writable_schema = ON");
        if (file.CheckLayout()) return salvage;
        salvage.whole =
            file.Scan("SELECT key, value FROM prefs ORDER BY key", salvage.values, salvage.readTo);
        if (!salvage.whole) {
            file.Scan("SELECT key, value FROM prefs ORDER BY key DESC", salvage.values,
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

void PreferenceFile::Remove(const PreferenceKeys& keys) {
    const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        sqlite3_reset(remove.get());
        Check(Bind(remove.get(), 1, key));
        Step(remove);
    }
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
    throw PreferenceFileError(sqlite3_errmsg(database), damaged);
}

}  // namespace Tarvo
