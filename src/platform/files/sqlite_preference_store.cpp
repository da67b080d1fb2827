#include "platform/files/sqlite_preference_store.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "platform/files/file_checks.h"
#include "platform/files/preference_settlement.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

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

/// A part of a file name that tells the install of `values` apart, made of letters and digits
/// alone whatever the file holds.
std::string InstallTag(const PreferenceSeal& seal, const PreferenceMap& values) {
    const auto entry = values.find(seal.IdentityKey());
    const auto* identity =
        entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    std::string tag;
    for (const char c : identity ? *identity : std::string()) {
        if (std::isalnum(static_cast<unsigned char>(c)) && tag.size() < 8) tag += c;
    }
    return tag.empty() ? "other" : tag;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder)
    : path_(folder / "prefs.db"), copy_(folder / "prefs.db.backup") {
    if (copy_.string().size() > PreferenceFile::LongestPath()) {
        throw HostError(fmt::format(
            "the path of the data folder {} is too long to keep the progress in: it has {} "
            "characters, and at most {} fit; name a folder of a shorter path with --data-dir",
            folder.string(), folder.string().size(),
            PreferenceFile::LongestPath() - (copy_.string().size() - folder.string().size())));
    }
    if (const auto reason = PreferenceFile::InTheWay(path_)) throw HostError(*reason);
    try {
        Load();
    } catch (const PreferenceFileError& error) {
        throw HostError(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (closed_) return;
    try {
        Close();
    } catch (const std::exception& error) {
        Log::Error("Closing {} failed: {}", path_.string(), error.what());
    }
}

void SqlitePreferenceStore::Load() {
    if ((damagedFile_ = PreferenceFile::FinishReplace(path_))) {
        Log::Warning(
            "The saved progress was mended when the game last started, which ended before it "
            "could say so; the damaged file is kept as {}.",
            damagedFile_->string());
    }
    // With a copy beside it, a file that holds no store has lost one.
    const bool copied = IsThere(copy_);
    if (copied && !IsThere(path_)) return Mend("the file is missing");
    const auto opening =
        copied ? PreferenceFile::Opening::MustHoldStore : PreferenceFile::Opening::MayCreate;
    try {
        values_ = file_.emplace(path_, opening).Read();
    } catch (const PreferenceFileError& error) {
        file_.reset();
        if (!error.damaged()) return LoadInPlace(error, opening);
        return Mend(error.what());
    }
    ReadCopy(false);
}

void SqlitePreferenceStore::LoadInPlace(const PreferenceFileError& error,
                                        PreferenceFile::Opening opening) {
    try {
        values_ = PreferenceFile::ReadInPlace(path_, opening);
    } catch (const PreferenceFileError& again) {
        if (again.damaged()) return Mend(again.what());
        throw;
    }
    failing_ = true;
    Log::Error("Cannot save to {}: {}. The game plays on and saves as soon as it can.",
               path_.string(), error.what());
    ReadCopy(false);
}

void SqlitePreferenceStore::Mend(std::string_view damage) {
    const bool found = IsThere(path_);
    const PreferenceSalvage salvage = found ? PreferenceFile::Salvage(path_) : PreferenceSalvage();
    ReadCopy(true);
    const PreferenceSettlement settled =
        Settle(salvage, copyValues_ ? &*copyValues_ : nullptr, nullptr);
    values_ = settled.values;
    replaceDue_ = true;
    const bool written = Write();

    std::string kept;
    if (found && written && damagedFile_) kept = "; it is kept as " + damagedFile_->string();
    if (found && !written) kept = "; it is set aside once the mended store can be saved";
    Log::Warning("The saved progress is damaged ({}){}. {}", damage, kept,
                 Account(salvage, copyValues_.has_value(), values_.size(), settled.unreadFromCopy));
}

void SqlitePreferenceStore::ReadCopy(bool needed) {
    if (!IsThere(copy_)) return;
    std::string reason;
    try {
        if (auto inTheWay = InTheWay(copy_)) throw HostError(*inTheWay);
        copyValues_ = PreferenceFile::ReadCopy(copy_);
        return;
    } catch (const PreferenceFileError& error) {
        if (error.damaged()) {
            Log::Warning("The copy of the saved progress is damaged{} ({}); it is kept as {}.",
                         needed ? " too" : "", error.what(),
                         PreferenceFile::SetAside(copy_, ".damaged").string());
            return;
        }
        reason = fmt::format("cannot read {}: {}", copy_.string(), error.what());
    } catch (const HostError& error) {
        reason = error.what();
    }
    if (needed) throw HostError(reason);
    Log::Warning(
        "{}. Values that fail their digests cannot be taken from it, and it is kept as it is.",
        reason);
    copyHeld_ = true;
}

void SqlitePreferenceStore::Seal(std::shared_ptr<const PreferenceSeal> seal) {
    seal_ = std::move(seal);
    const PreferenceSettlement settled = Settle({.values = values_, .whole = true},
                                                copyValues_ ? &*copyValues_ : nullptr, seal_.get());
    for (const auto& [key, value] : settled.values) Set(key, value);
    if (!settled.restored.empty()) {
        Log::Warning(
            "{} saved values in {} failed their digests, were missing or were another store's, "
            "and were taken from the last good copy: {}.",
            settled.restored.size(), path_.string(), fmt::join(settled.restored, ", "));
    }
    if (settled.copyIsAnotherInstall) KeepCopyAside();
    copyValues_.reset();
}

void SqlitePreferenceStore::KeepCopyAside() {
    const std::string suffix = ".install-" + InstallTag(*seal_, *copyValues_);
    try {
        const fs::path aside = PreferenceFile::SetAside(copy_, suffix);
        Log::Warning(
            "{} held the progress of another install, which is kept as {}; {} is played, and "
            "its copy is taken anew.",
            copy_.string(), aside.string(), path_.string());
    } catch (const PreferenceFileError& error) {
        Log::Warning(
            "{} holds the progress of another install, and cannot be kept aside ({}); it is kept "
            "as it is, and no new copy is taken.",
            copy_.string(), error.what());
        copyHeld_ = true;
    }
}

bool SqlitePreferenceStore::Close() {
    closed_ = true;
    if (!Write() && !changed_.empty()) {
        std::vector<std::string_view> lost(changed_.begin(), changed_.end());
        Log::Error(
            "The last changes to the saved progress could not be saved to {}; {} values "
            "are lost: {}.",
            path_.string(), lost.size(), fmt::join(lost, ", "));
        return false;
    }
    KeepCopy();
    return true;
}

void SqlitePreferenceStore::KeepCopy() {
    if (copyHeld_ || !file_ || !changed_.empty()) return;
    std::optional<std::string> inTheWay = InTheWay(copy_);
    if (!inTheWay) inTheWay = PreferenceFile::InTheWay(PreferenceFile::NewCopy(copy_));
    const char* last = IsThere(copy_) ? "The last copy stays." : "There is no copy yet.";
    if (inTheWay) {
        Log::Warning("Cannot keep a copy of {}: {}. {}", path_.string(), *inTheWay, last);
        return;
    }
    try {
        file_->CopyTo(copy_, seal_ ? Unsealed(values_, *seal_) : PreferenceKeys());
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot keep a copy of {} ({}). {}", path_.string(), error.what(), last);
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
    // The copy would lend the key back.
    copyDue_ = true;
}

void SqlitePreferenceStore::DeleteAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
    std::error_code error;
    if (IsPlainFile(copy_)) fs::remove(copy_, error);
    if (error) Log::Warning("Cannot remove {}: {}", copy_.string(), error.message());
    copyDue_ = true;
}

bool SqlitePreferenceStore::Commit() {
    if (!Write()) return false;
    // Taken here rather than on opening, so that it does not delay the first picture.
    if (std::exchange(copyDue_, false)) KeepCopy();
    return true;
}

bool SqlitePreferenceStore::Write() {
    if (changed_.empty() && !replaceDue_) return true;
    try {
        if (replaceDue_) {
            file_.reset();
            if (auto aside = PreferenceFile::Replace(path_, values_)) damagedFile_ = aside;
            replaceDue_ = false;
            changed_.clear();
        }
        if (!file_) file_.emplace(path_);
        if (!changed_.empty()) file_->Write(changed_, values_);
    } catch (const PreferenceFileError& error) {
        if (!std::exchange(failing_, true)) {
            Log::Error("Cannot save to {}: {}. The changes are kept and will be tried again.",
                       path_.string(), error.what());
        }
        return false;
    }
    changed_.clear();
    if (std::exchange(failing_, false)) Log::Info("Saving to {} works again.", path_.string());
    return true;
}

}  // namespace Tarvo
