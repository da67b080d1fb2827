#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Tarvo {

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// A failure of the preference file.
class PreferenceFileError : public std::runtime_error {
public:
    PreferenceFileError(const std::string& message, bool damaged)
        : std::runtime_error(message), damaged_(damaged) {}

    /// Whether the file's content is at fault, as opposed to the disk or the permissions.
    bool damaged() const { return damaged_; }

private:
    bool damaged_;
};

/// The SQLite database under the preference store. Every failure is a `PreferenceFileError`.
///
/// Writes go to a write-ahead log without waiting for the disk: a crash of the game loses nothing,
/// and a power cut loses at most the last transactions, each of them whole.
class PreferenceFile {
public:
    /// Opens or creates the file and checks it. A damaged one is left exactly as it was found.
    explicit PreferenceFile(const std::filesystem::path& path);

    PreferenceMap Read();

    /// In one transaction, stores those of `keys` that are in `values` and removes the others.
    void Write(const PreferenceKeys& keys, const PreferenceMap& values);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void CheckIntegrity();
    void WriteKey(const std::string& key, const PreferenceMap& values);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool Step(const Statement& statement);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> database_;
    Statement store_;
    Statement remove_;
};

}  // namespace Tarvo
