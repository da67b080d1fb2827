#include "platform/files/sqlite_preference_store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

std::string_view KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "no plain file";
    }
}

/// Why `file` stands where a plain file of that name belongs, if it does. Opening a named pipe
/// or a device could wait for ever.
std::optional<std::string> InTheWay(const fs::path& file) {
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular) return std::nullopt;
    if (error) return fmt::format("{} cannot be looked at: {}", file.string(), error.message());
    return fmt::format("{} is {}, where a file belongs; move it away", file.string(), KindOf(type));
}

/// Why a file or a journal of a store at `file` is in the way, if one is.
std::optional<std::string> StoreInTheWay(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (auto reason = InTheWay(file.string() + suffix)) return reason;
    }
    return std::nullopt;
}

void RequireFiles(const fs::path& file) {
    if (const auto reason = StoreInTheWay(file)) throw HostError(*reason);
}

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

/// The identity of the install that `values` belong to, by `seal`.
std::string_view IdentityIn(const PreferenceSeal& seal, const PreferenceMap& values) {
    const auto entry = values.find(seal.IdentityKey());
    const auto* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? std::string_view(*text) : std::string_view();
}

/// A sealed value and the companion that vouches for it.
struct SealedPair {
    std::string key;
    std::string companion;

    /// Whether `values` holds the pair, and its companion vouches for its value in an install of
    /// `identity`.
    bool IsTrueIn(const PreferenceSeal& seal, const PreferenceMap& values,
                  std::string_view identity) const {
        const auto value = values.find(key);
        const auto digest = values.find(companion);
        if (value == values.end() || digest == values.end()) return false;
        const auto* text = std::get_if<std::string>(&digest->second);
        return text && seal.Holds(key, value->second, *text, identity);
    }

    bool IsIn(const PreferenceMap& values) const {
        return values.contains(key) || values.contains(companion);
    }

    /// Whether `values` and `others` hold the same of the pair.
    bool IsAlikeIn(const PreferenceMap& values, const PreferenceMap& others) const {
        const auto alike = [&](const std::string& name) {
            const auto one = values.find(name);
            const auto other = others.find(name);
            if (one == values.end() || other == others.end())
                return one == values.end() && other == others.end();
            return one->second == other->second;
        };
        return alike(key) && alike(companion);
    }
};

/// The sealed pairs of which `values` holds a companion.
std::vector<SealedPair> Pairs(const PreferenceSeal& seal, const PreferenceMap& values) {
    std::vector<SealedPair> pairs;
    for (const auto& entry : values) {
        if (auto key = seal.SealedKey(entry.first)) pairs.push_back({*key, entry.first});
    }
    return pairs;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder)
    : path_(folder / "prefs.db"), copy_(folder / "prefs.db.backup") {
    if (copy_.string().size() > PreferenceFile::LongestPath()) {
        throw HostError(fmt::format(
            "the path of the data folder {} is too long to keep the progress in: it has {} "
            "characters, and at most {} fit",
            folder.string(), folder.string().size(),
            PreferenceFile::LongestPath() - (copy_.string().size() - folder.string().size())));
    }
    RequireFiles(path_);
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
    // With a copy beside it, a file that holds no store has lost one.
    const bool copied = fs::exists(copy_);
    if (copied && !fs::exists(path_)) return Mend("the file is missing");
    const auto opening =
        copied ? PreferenceFile::Opening::MustHoldStore : PreferenceFile::Opening::MayCreate;
    try {
        values_ = file_.emplace(path_, opening).Read();
    } catch (const PreferenceFileError& error) {
        file_.reset();
        if (!error.damaged()) return LoadInPlace(error, opening);
        Mend(error.what());
    }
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
    Log::Error("Cannot save to {} ({}). The game plays on and saves as soon as it can.",
               path_.string(), error.what());
}

void SqlitePreferenceStore::Mend(std::string_view damage) {
    const bool found = fs::exists(path_);
    const PreferenceSalvage salvage = found ? PreferenceFile::Salvage(path_) : PreferenceSalvage();
    const std::optional<PreferenceMap> copy = ReadCopy();
    if (found) damagedFile_ = SetAside(path_);

    std::size_t fromCopy = 0;
    values_ = salvage.Mend(copy.value_or(PreferenceMap()), fromCopy);
    for (const auto& entry : values_) changed_.insert(entry.first);

    const std::string kept = damagedFile_ ? "; it is kept as " + damagedFile_->string() : "";
    Log::Warning("The saved progress is damaged ({}){}. {}", damage, kept,
                 Account(salvage, copy.has_value(), values_.size(), fromCopy));
    Write();
}

std::optional<PreferenceMap> SqlitePreferenceStore::ReadCopy() {
    if (!fs::exists(copy_)) return std::nullopt;
    RequireFiles(copy_);
    try {
        return PreferenceFile::ReadCopy(copy_);
    } catch (const PreferenceFileError& error) {
        if (!error.damaged()) {
            throw HostError(fmt::format("cannot read {}: {}", copy_.string(), error.what()));
        }
        Log::Warning("The copy of the saved progress is damaged too ({}); it is kept as {}.",
                     error.what(), SetAside(copy_).string());
        return std::nullopt;
    }
}

void SqlitePreferenceStore::Seal(std::shared_ptr<const PreferenceSeal> seal) {
    seal_ = std::move(seal);
    // Another store's pages hold true to their own identity, so the copy is always looked at.
    std::optional<PreferenceMap> copy;
    try {
        copy = ReadCopy();
    } catch (const HostError& error) {
        Log::Warning(
            "{}. Values that fail their digests cannot be taken from it, and it is kept "
            "as it is.",
            error.what());
        copyHeld_ = true;
    }
    if (copy) RestoreFrom(*copy);
}

void SqlitePreferenceStore::RestoreFrom(const PreferenceMap& copy) {
    const std::string identity(IdentityIn(*seal_, copy));
    if (identity.empty()) return;
    std::vector<std::string> restored;
    if (IdentityIn(*seal_, values_) != identity) {
        Set(seal_->IdentityKey(), identity);
        restored.emplace_back(seal_->IdentityKey());
    }
    for (const SealedPair& pair : Pairs(*seal_, copy)) {
        // A pair as the copy has it gains nothing from it.
        if (!pair.IsIn(values_) || pair.IsAlikeIn(values_, copy)) continue;
        if (pair.IsTrueIn(*seal_, values_, identity)) continue;
        if (!pair.IsTrueIn(*seal_, copy, identity)) continue;
        Set(pair.key, copy.at(pair.key));
        Set(pair.companion, copy.at(pair.companion));
        restored.push_back(pair.key);
    }
    if (restored.empty()) return;
    std::ranges::sort(restored);
    Log::Warning(
        "{} saved values in {} failed their digests or were another store's, and were "
        "taken from the last good copy: {}.",
        restored.size(), path_.string(), fmt::join(restored, ", "));
}

bool SqlitePreferenceStore::Close() {
    closed_ = true;
    if (!Write()) {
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
    if (copyHeld_ || !file_) return;
    std::optional<std::string> inTheWay = StoreInTheWay(copy_);
    if (!inTheWay) inTheWay = StoreInTheWay(copy_.string() + ".new");
    const char* last = fs::exists(copy_) ? "The last copy stays." : "There is no copy yet.";
    if (inTheWay) {
        Log::Warning("Cannot keep a copy of {}: {}. {}", path_.string(), *inTheWay, last);
        return;
    }
    try {
        file_->CopyTo(copy_, Unsealed());
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot keep a copy of {} ({}). {}", path_.string(), error.what(), last);
    }
}

PreferenceKeys SqlitePreferenceStore::Unsealed() const {
    PreferenceKeys unsealed;
    if (!seal_) return unsealed;
    const std::string_view identity = IdentityIn(*seal_, values_);
    for (const SealedPair& pair : Pairs(*seal_, values_)) {
        if (pair.IsTrueIn(*seal_, values_, identity)) continue;
        unsealed.insert(pair.key);
        unsealed.insert(pair.companion);
    }
    return unsealed;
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
        if (!file_) file_.emplace(path_);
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
