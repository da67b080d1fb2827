#include "platform/files/sqlite_preference_store.h"

#include <utility>

#include "engine/base/log.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Moves the database and its logs to a name that is not taken, and returns that name.
fs::path SetAside(const fs::path& file) {
    std::string target = file.string() + ".damaged";
    for (int copy = 2; fs::exists(target); ++copy) {
        target = fmt::format("{}.damaged-{}", file.string(), copy);
    }
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, target + suffix);
    }
    return target;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder) : path_(folder / "prefs.db") {
    try {
        LoadOrStartAfresh();
    } catch (const std::runtime_error& error) {
        throw HostError(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Commit();
}

void SqlitePreferenceStore::Load() {
    values_ = file_.emplace(path_).Read();
}

void SqlitePreferenceStore::LoadOrStartAfresh() {
    try {
        Load();
    } catch (const PreferenceFileError& error) {
        if (!error.damaged()) throw;
        file_.reset();
        damagedFile_ = SetAside(path_);
        Log::Warning(
            "The saved progress is damaged ({}). It is kept as {}; the game starts afresh.",
            error.what(), damagedFile_->string());
        Load();
    }
}

template <class T>
const T* SqlitePreferenceStore::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SqlitePreferenceStore::Set(std::string_view key, Preference value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    changed_.emplace(key);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    changed_.emplace(key);
    values_.erase(entry);
}

void SqlitePreferenceStore::DeleteAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

bool SqlitePreferenceStore::Commit() {
    if (changed_.empty()) return true;
    try {
        file_->Write(changed_, values_);
    } catch (const PreferenceFileError& error) {
        if (!std::exchange(failing_, true)) {
            Log::Error("Cannot save to {} ({}). The changes are kept and will be tried again.",
                       path_.string(), error.what());
        }
        return false;
    }
    changed_.clear();
    if (std::exchange(failing_, false)) Log::Info("Saving to {} works again.", path_.string());
    return true;
}

}  // namespace Tarvo
