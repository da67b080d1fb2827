#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Tarvo {

/// Runs `sql` on the database `file`, creating it if need be, as another program would: for a store
/// that no game holds.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    char* error = nullptr;
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_close(database);
    ASSERT_EQ(error, nullptr) << error;
}

}  // namespace Tarvo
