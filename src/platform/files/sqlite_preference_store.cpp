#include "platform/files/sqlite_preference_store.h"

#include <utility>

#include <fmt/format.h>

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

/// Names the keys of `salvage` that could not be read.
std::string Unread(const PreferenceSalvage& salvage) {
    if (salvage.readTo && salvage.readFrom) {
        return fmt::format("the keys between {:?} and {:?}", *salvage.readTo, *salvage.readFrom);
    }
    if (salvage.readTo) return fmt::format("the keys from {:?} on", *salvage.readTo);
    if (salvage.readFrom) return fmt::format("the keys up to {:?}", *salvage.readFrom);
    return "all keys";
}

/// What a store of `values` mended from `salvage` kept, and what it lost.
std::string Account(const PreferenceSalvage& salvage, bool copied, std::size_t values,
                    std::size_t fromCopy) {
    if (salvage.whole)
        return fmt::format("All {} values were read from it; nothing is lost.", values);
    if (!copied) {
        return fmt::format(
            "{} values were read from it; {} could not be, and with no good copy "
            "they are lost.",
            values, Unread(salvage));
    }
    return fmt::format(
        "{} values were read from it and {} taken from the last good copy; any "
        "change since that copy to {} is lost.",
        values - fromCopy, fromCopy, Unread(salvage));
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder)
    : path_(folder / "prefs.db"), copy_(folder / "prefs.db.backup") {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        throw HostError(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (Write()) KeepCopy();
}

void SqlitePreferenceStore::Load() {
    // With a copy beside it, a file that holds no store has lost one.
    const bool copied = fs::exists(copy_);
    if (copied && !fs::exists(path_)) return Mend("the file is missing");
    try {
        values_ = file_
                      .emplace(path_, copied ? PreferenceFile::Opening::MustHoldStore
                                             : PreferenceFile::Opening::MayCreate)
                      .Read();
    } catch (const PreferenceFileError& error) {
        if (!error.damaged()) throw;
        file_.reset();
        Mend(error.what());
    }
}

void SqlitePreferenceStore::Mend(std::string_view damage) {
    const bool found = fs::exists(path_);
    const PreferenceSalvage salvage = found ? PreferenceFile::Salvage(path_) : PreferenceSalvage();
    const std::optional<PreferenceMap> copy = ReadCopy();
    if (found) damagedFile_ = SetAside(path_);

    std::size_t fromCopy = 0;
    values_ = salvage.Mend(copy.value_or(PreferenceMap()), fromCopy);
    for (const auto& entry : values_) changed_.insert(entry.first);
    file_.emplace(path_);
    file_->Write(changed_, values_);
    changed_.clear();

    const std::string kept = damagedFile_ ? "; it is kept as " + damagedFile_->string() : "";
    Log::Warning("The saved progress is damaged ({}){}. {}", damage, kept,
                 Account(salvage, copy.has_value(), values_.size(), fromCopy));
}

std::optional<PreferenceMap> SqlitePreferenceStore::ReadCopy() {
    if (!fs::exists(copy_)) return std::nullopt;
    try {
        return PreferenceFile::ReadCopy(copy_);
    } catch (const PreferenceFileError& error) {
        if (!error.damaged()) throw;
        Log::Warning("The copy of the saved progress is damaged too ({}); it is kept as {}.",
                     error.what(), SetAside(copy_).string());
        return std::nullopt;
    }
}

void SqlitePreferenceStore::KeepCopy() {
    try {
        file_->CopyTo(copy_);
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot keep a copy of {} ({}). The last copy stays.", path_.string(),
                     error.what());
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
    if (!Write()) return false;
    // Taken here rather than on opening, so that it does not delay the first picture.
    if (std::exchange(copyDue_, false)) KeepCopy();
    return true;
}

bool SqlitePreferenceStore::Write() {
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
