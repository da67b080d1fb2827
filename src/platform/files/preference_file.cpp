#include "platform/files/preference_file.h"

#include <limits>

#include <sqlite3.h>

namespace Tarvo {
namespace {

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

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    Check(opened);

    // Closing folds the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    store_ = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    remove_ = Prepare("DELETE FROM prefs WHERE key = ?");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || ReadText(check.get(), 0) != "ok") {
        throw PreferenceFileError("the integrity check failed", true);
    }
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
    if (result == SQLITE_OK) return;
    // The statements are fixed, so a plain error means that the table is not ours.
    const bool damaged =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceFileError(sqlite3_errmsg(database_.get()), damaged);
}

}  // namespace Tarvo
