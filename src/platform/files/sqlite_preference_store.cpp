/*
 * Holds the preferences in memory and writes them to an SQLite file, mending that file from what
 * can still be read of it and from a copy. Opening moves aside files that SQLite would misapply,
 * then reads the store, finishes an interrupted mend or salvages rows. What the copy holds is lent
 * only in `SettleWithCopy`, which runs when `Seal` is called or at the first write of a salvaged
 * store. Setters change `values_` and note the key in `changed_`; `Commit` and `Close` go through
 * `Write`, which replaces the whole file or saves the changed rows. `KeepCopy` comes after that
 * and returns early while changes are unsaved.
 */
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
#include "platform/files/store_names.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Names the keys of `salvage` that could not be read.
std::string Unread(const PreferenceSalvage& salvage) {
    // `readTo` bounds the loss from below and `readFrom` from above. With "b" and "m" the message
    // names the keys between them; with one bound alone the loss runs on to the other end.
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
    // `values` counts the settled store, lent rows included, so 40 values with 5 from the copy are
    // told as 35 read and 5 taken.
    return fmt::format(
        "{} values were read from it and {} taken from the last good copy; any "
        "change since that copy to {} is lost.",
        values - fromCopy, fromCopy, Unread(salvage));
}

/// A part of a file name that tells the install of `values` apart, made of letters and digits
/// alone whatever the file holds.
std::string InstallTag(const PreferenceSeal& seal, const PreferenceMap& values) {
    // An identity that is missing, is no string or holds no letter or digit gives "other".
    const auto entry = values.find(seal.IdentityKey());
    const auto* identity =
        entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    std::string tag;
    for (const char c : identity ? *identity : std::string()) {
        // Eight characters at most: "a1-b2c3d4e5f6" gives "a1b2c3d4". The cast is needed because
        // `std::isalnum` is undefined for negative `char` values.
        if (std::isalnum(static_cast<unsigned char>(c)) && tag.size() < 8) tag += c;
    }
    return tag.empty() ? "other" : tag;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder)
    : path_(folder / "prefs.db"), copy_(folder / "prefs.db.backup") {
    // The copy has the longer of the two names, so checking it covers the store as well. The
    // folder's limit is what remains after the name: were the longest path 500, "/prefs.db.backup"
    // would take 16 and leave 484.
    if (copy_.string().size() > PreferenceFile::LongestPath()) {
        throw HostError(fmt::format(
            "the path of the data folder {} is too long to keep the progress in: it has {} "
            "characters, and at most {} fit; name a folder of a shorter path with --data-dir",
            folder.string(), folder.string().size(),
            PreferenceFile::LongestPath() - (copy_.string().size() - folder.string().size())));
    }
    // Runs before `Load`, so that a refused start has not yet moved or opened anything.
    if (const auto reason = InTheWayOf(IfNotPlain::Refuse)) throw HostError(*reason);
    try {
        Load();
    } catch (const PreferenceFileError& error) {
        throw HostError(fmt::format("cannot open {}: {}", path_.string(), error.what()));
    }
}

// An exception that left a destructor would end the program, so a failure to close is only logged
// here. A caller who must know whether the last changes were saved calls `Close` first.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (closed_) return;
    try {
        Close();
    } catch (const std::exception& error) {
        Log::Error("Closing {} failed: {}", path_.string(), error.what());
    }
}

std::optional<std::string> SqlitePreferenceStore::InTheWayOf(IfNotPlain rule) const {
    for (const StoreName& name : STORE_NAMES) {
        if (name.family || name.other != rule) continue;
        if (auto reason = InTheWay(NameOf(path_, name))) return reason;
    }
    return std::nullopt;
}

// The order matters: strays go before SQLite opens the file, and the file is read without its log
// before an ordinary opening can take the log in. With neither a file, a written mend nor a copy,
// it falls through and may create a new store.
void SqlitePreferenceStore::Load() {
    KeepStraysAside();
    ReadWithoutLog();
    // With a copy beside it, a file that holds no store has lost one.
    const bool copied = IsThere(copy_);
    if (!IsThere(path_)) {
        if (MendWasWritten()) return FinishMend();
        if (copied) return Damaged("the file is missing");
    }
    const auto opening =
        copied ? PreferenceFile::Opening::MustHoldStore : PreferenceFile::Opening::MayCreate;
    try {
        values_ = file_.emplace(path_, opening).Read();
    } catch (const PreferenceFileError& error) {
        // `Read` can fail after the file was opened; it is closed here before the file is read in
        // another way or replaced.
        file_.reset();
        if (!error.damaged()) return LoadInPlace(error, opening);
        return Damaged(error.what());
    }
    // Only now that the store has been read is a draft not needed to mend it.
    KeepDraftsAside();
    ReadCopy(false);
}

void SqlitePreferenceStore::KeepStraysAside() {
    for (const StoreName& name : STORE_NAMES) {
        const fs::path stray = NameOf(path_, name);
        if (name.family || !IsPlainFile(stray)) continue;
        // A name under which a journal is expected is left alone unless a database lies there; a
        // `KeepAside` name is moved whatever it holds.
        const bool journal = name.plain == OnStart::Follow || name.plain == OnStart::Ignore;
        if (name.plain == OnStart::KeepAside) {
            // The move happens while the arguments of the log call are evaluated, here and in the
            // other warnings that call `SetAside`. Dropping such a message would drop the move.
            Log::Warning(
                "{} is a journal that the store never makes, which would turn it back to another "
                "store's pages; it is kept, unapplied, as {}.",
                stray.string(), PreferenceFile::SetAside(stray, UNUSED).string());
        } else if (journal && PreferenceFile::HoldsDatabase(stray)) {
            Log::Warning("{} holds a store where a journal belongs; it is kept as {}.",
                         stray.string(), PreferenceFile::SetAside(stray, UNUSED).string());
        }
    }
}

// SQLite appends "-wal" to the full name of the database, so `prefs.db` has its log in
// `prefs.db-wal`.
fs::path SqlitePreferenceStore::LogFile() const {
    return path_.string() + "-wal";
}

void SqlitePreferenceStore::ReadWithoutLog() {
    std::error_code error;
    // Without a log that holds something there is nothing to judge. If the size cannot be told,
    // `file_size` returns its largest value rather than 0, and the file is read all the same.
    if (!IsPlainFile(path_) || !IsPlainFile(LogFile()) || fs::file_size(LogFile(), error) == 0)
        return;
    try {
        withoutLog_ = PreferenceFile::ReadCopy(path_);
    } catch (const PreferenceFileError&) {
        // Whether the log is the store's own cannot be told without a sound file to judge it by.
    }
}

// Needs both `seal_` and `withoutLog_`, which the caller checks.
void SqlitePreferenceStore::KeepAnotherStoresLogOut() {
    PreferenceMap alone = *std::exchange(withoutLog_, std::nullopt);
    if (!IsAnotherStoresLog(*seal_, alone, salvage_ ? salvage_->values : values_)) return;
    // Closing the last connection makes SQLite fold the log into the file, so this must come
    // before the reset.
    if (file_) file_->LeaveLogUnfolded();
    file_.reset();
    const fs::path aside = PreferenceFile::SetAside(LogFile(), UNUSED);
    // The log's index, which SQLite makes anew.
    std::error_code ignored;
    if (IsPlainFile(path_.string() + "-shm")) fs::remove(path_.string() + "-shm", ignored);
    Log::Warning(
        "{} is another store's log, which would turn {} into that store; it is kept, unapplied, "
        "as {}, and the store is played as its file holds it.",
        LogFile().string(), path_.string(), aside.string());
    // The file was read whole without the log, so a salvage made with it, and the replacement due
    // for it, are dropped. `file_` is empty now; the next write opens it again.
    values_ = std::move(alone);
    salvage_.reset();
    replaceDue_ = false;
}

// Called after the store was read, or after `Damaged` found no whole draft. Earlier, it would move
// away the replacement that `FinishMend` needs.
void SqlitePreferenceStore::KeepDraftsAside() {
    for (const StoreName& name : STORE_NAMES) {
        const fs::path draft = NameOf(path_, name);
        if (name.family || name.plain != OnStart::Finish) continue;
        if (PreferenceFile::ReadDraft(draft) == PreferenceFile::Draft::Nothing) continue;
        Log::Warning(
            "{} was being written when the game ended; {} is played, and it is kept as {}.",
            draft.string(), path_.string(), PreferenceFile::SetAside(draft, UNUSED).string());
    }
}

bool SqlitePreferenceStore::MendWasWritten() const {
    return PreferenceFile::ReadDraft(PreferenceFile::Replacement(path_)) ==
           PreferenceFile::Draft::Whole;
}

void SqlitePreferenceStore::Damaged(std::string_view damage) {
    if (MendWasWritten()) return FinishMend();
    KeepDraftsAside();
    Mend(damage);
}

void SqlitePreferenceStore::FinishMend() {
    if ((damagedFile_ = PreferenceFile::FinishReplace(path_))) {
        Log::Warning(
            "The saved progress was mended when the game last started, which ended before it "
            "could say so; the damaged file is kept as {}.",
            damagedFile_->string());
    }
    // Starts over, so that the finished file is read and checked like any other, and the copy with
    // it.
    Load();
}

void SqlitePreferenceStore::LoadInPlace(const PreferenceFileError& error,
                                        PreferenceFile::Opening opening) {
    try {
        values_ = PreferenceFile::ReadInPlace(path_, opening);
    } catch (const PreferenceFileError& again) {
        // Damage that shows only on this second reading goes the way of a mend; any other error
        // reaches the constructor, which turns it into a `HostError`.
        if (again.damaged()) return Damaged(again.what());
        throw;
    }
    // Keeps `WriteChanges` from logging the same failure again, and lets it say when saving works.
    // `file_` stays empty, so each write tries to open the file anew.
    failing_ = true;
    Log::Error("Cannot save to {}: {}. The game plays on and saves as soon as it can.",
               path_.string(), error.what());
    KeepDraftsAside();
    ReadCopy(false);
}

void SqlitePreferenceStore::Mend(std::string_view damage) {
    damage_ = damage;
    found_ = IsThere(path_);
    // A missing file is settled as a salvage without values.
    salvage_ = found_ ? PreferenceFile::Salvage(path_) : PreferenceSalvage();
    ReadCopy(true);
    // Nothing is lent before the seal tells whose the copy is.
    values_ = salvage_->values;
    // Nothing is written yet: the damaged file stays in place until `WriteChanges` replaces it,
    // after the settlement.
    replaceDue_ = true;
}

void SqlitePreferenceStore::ReadCopy(bool needed) {
    if (!IsThere(copy_)) return;
    std::string reason;
    try {
        // Thrown only to reach the handler below, so that a copy that is no plain file and one
        // that cannot be read share one ending.
        if (auto inTheWay = InTheWay(copy_)) throw HostError(*inTheWay);
        copyValues_ = PreferenceFile::ReadCopy(copy_);
        return;
    } catch (const PreferenceFileError& error) {
        if (error.damaged()) return KeepDamagedCopyAside(error.what(), needed);
        reason = fmt::format("cannot read {}: {}", copy_.string(), error.what());
    } catch (const HostError& error) {
        reason = error.what();
    }
    if (needed) throw HostError(reason);
    Log::Warning(
        "{}. Values that fail their digests cannot be taken from it, and it is kept as it is.",
        reason);
    // Stops `KeepCopy` from overwriting a copy that may still hold good values.
    copyHeld_ = true;
}

void SqlitePreferenceStore::KeepDamagedCopyAside(std::string_view damage, bool needed) {
    // Must come before the copy is set aside below, since it reads the copy under its usual name.
    // If no value could be read, `copyValues_` stays empty and the store settles as if there were
    // no copy.
    PreferenceSalvage salvage = PreferenceFile::SalvageCopy(copy_);
    std::string read;
    if (!salvage.values.empty()) {
        read = fmt::format("; {} of its values could still be read", salvage.values.size());
        copyValues_ = std::move(salvage.values);
    }
    Log::Warning("The copy of the saved progress is damaged{} ({}){}; it is kept as {}.",
                 needed ? " too" : "", damage, read,
                 PreferenceFile::SetAside(copy_, DAMAGED).string());
}

void SqlitePreferenceStore::Seal(std::shared_ptr<const PreferenceSeal> seal) {
    seal_ = std::move(seal);
    SettleWithCopy();
    // A mended store is written at once; rows that an undamaged store took from its copy wait in
    // `changed_` for the next commit.
    if (replaceDue_) Write();
}

void SqlitePreferenceStore::SettleWithCopy() {
    // Comes first, because it may replace `values_` and drop `salvage_`, on which the settlement
    // below depends.
    if (seal_ && withoutLog_) KeepAnotherStoresLogOut();
    withoutLog_.reset();
    const PreferenceSettlement settled =
        Settle(salvage_ ? *salvage_ : PreferenceSalvage{.values = values_, .whole = true},
               copyValues_ ? &*copyValues_ : nullptr, seal_.get());
    if (salvage_) {
        // Changes made before the store was settled stand over what was settled.
        PreferenceMap changes = std::exchange(values_, settled.values);
        // A changed key that is absent from `changes` was deleted. If "a" was deleted before the
        // seal came and the copy lent it back, it is erased again here.
        for (const std::string& key : changed_) {
            const auto change = changes.find(key);
            if (change == changes.end()) {
                values_.erase(key);
            } else {
                values_.insert_or_assign(key, change->second);
            }
        }
        // A copy of another install lent nothing, so the account speaks as if there were none.
        const bool lent = copyValues_ && !settled.copyIsAnotherInstall;
        mendAccount_ = Account(*salvage_, lent, settled.values.size(), settled.unreadFromCopy);
        salvage_.reset();
    } else {
        // Goes through `Set`, so that only rows that differ enter `changed_`.
        for (const auto& [key, value] : settled.values) Set(key, value);
    }
    if (!settled.restored.empty()) {
        Log::Warning(
            "{} saved values in {} failed their digests, were missing or were another store's, "
            "and were taken from the last good copy: {}.",
            settled.restored.size(), path_.string(), fmt::join(settled.restored, ", "));
    }
    // Needs `copyValues_` for the name of the file, so it must come before the reset below.
    if (settled.copyIsAnotherInstall) KeepCopyAside();
    copyValues_.reset();
    if (seal_) KeepSpareIdentity();
}

void SqlitePreferenceStore::KeepSpareIdentity() {
    const auto identity = values_.find(seal_->IdentityKey());
    // Runs after the settlement, so the spare repeats the identity that was settled on. Without an
    // identity, a spare that is there stays as it is.
    if (identity != values_.end()) SetRow(SpareIdentityKey(*seal_), identity->second);
}

void SqlitePreferenceStore::KeepCopyAside() {
    // A damaged copy was kept aside as it was read.
    if (!IsThere(copy_)) return;
    const std::string suffix = std::string(ANOTHER_INSTALL) + InstallTag(*seal_, *copyValues_);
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
        // Without this, `KeepCopy` would write this store over the other install's progress.
        copyHeld_ = true;
    }
}

bool SqlitePreferenceStore::Close() {
    // Set before writing, so that `Write` looks for a vanished file even when nothing changed, and
    // the destructor does not close a second time.
    closed_ = true;
    // A failed write with no changed key and the file still there, such as a mend that cannot be
    // saved yet, loses no change and is not reported here. `KeepCopy` then returns at once, as
    // `file_` is empty.
    if (!Write() && (!changed_.empty() || vanished_)) {
        std::vector<std::string_view> lost(changed_.begin(), changed_.end());
        if (vanished_) {
            // With the file gone, nothing of the store is left in it, so every key is named and
            // not just the changed ones.
            lost.clear();
            for (const auto& entry : values_) lost.push_back(entry.first);
        }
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
    // The copy is taken from the open file, so it must wait until the file holds all that memory
    // holds.
    if (copyHeld_ || !file_ || !changed_.empty()) return;
    const std::optional<std::string> inTheWay = InTheWayOf(IfNotPlain::NoCopy);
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
    // A value of another type counts as absent: `GetInt` on a key that holds a float returns the
    // fallback, although `HasKey` says true.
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
    // The spare takes a copy of the value before the line below moves it away. An identity set
    // before the seal came gets its spare in `KeepSpareIdentity`.
    if (seal_ && key == seal_->IdentityKey()) SetRow(SpareIdentityKey(*seal_), value);
    SetRow(key, std::move(value));
}

void SqlitePreferenceStore::SetRow(std::string_view key, Preference value) {
    const auto entry = values_.find(key);
    // Setting an equal value causes no write. The type counts too, so the int 1 replaces the float
    // 1; a NaN equals nothing and is written each time.
    if (entry != values_.end() && entry->second == value) return;
    changed_.emplace(key);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    // Recurses once, under the spare's key. Left behind, the spare could bring the deleted
    // identity back.
    if (seal_ && key == seal_->IdentityKey()) DeleteKey(SpareIdentityKey(*seal_));
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    // A key in `changed_` that `values_` lacks stands for a deletion.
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

// `copyDue_` starts true, so the first successful commit tries to take a copy; later ones do so
// only after a deletion or a vanished file. The flag is cleared even if the copy fails.
bool SqlitePreferenceStore::Commit() {
    if (!Write()) return false;
    // Taken here rather than on opening, so that it does not delay the first picture.
    if (std::exchange(copyDue_, false)) KeepCopy();
    return true;
}

bool SqlitePreferenceStore::Write() {
    // Unsealed, the store lends as it would without a seal.
    if (salvage_) SettleWithCopy();
    // Looked for where something is to be saved, and at the quit, rather than at every frame.
    if (!changed_.empty() || closed_) NoticeVanishedFile();
    if (changed_.empty() && !replaceDue_) return true;
    const bool written = WriteChanges();
    // Told once, at the first attempt, whether or not it succeeded. A file that was missing has no
    // damaged original to mention, so `kept` stays empty.
    if (mendAccount_) {
        std::string kept;
        if (found_ && written && damagedFile_) kept = "; it is kept as " + damagedFile_->string();
        if (found_ && !written) kept = "; it is set aside once the mended store can be saved";
        Log::Warning("The saved progress is damaged ({}){}. {}", damage_, kept, *mendAccount_);
        mendAccount_.reset();
    }
    // Stays set after a failed write, so that the next attempt creates the folder again if need be
    // and `Close` can name the whole store as lost.
    if (written && std::exchange(vanished_, false)) {
        Log::Warning("{} went while the game ran; the progress is written anew in its place.",
                     path_.string());
    }
    return written;
}

void SqlitePreferenceStore::NoticeVanishedFile() {
    if (!file_ || IsThere(path_)) return;
    // What SQLite writes to a file that is gone is lost with it.
    file_.reset();
    vanished_ = true;
    // The changed rows alone would leave out everything saved before, so the file is written
    // whole.
    replaceDue_ = true;
    copyDue_ = true;
}

bool SqlitePreferenceStore::WriteChanges() {
    try {
        if (replaceDue_) {
            file_.reset();
            if (vanished_) fs::create_directories(path_.parent_path());
            // The replacement is made from all of `values_`, so pending changes go with it and
            // `changed_` can be cleared. If opening the file fails afterwards, the next attempt
            // does not replace it again. An earlier `damagedFile_` stays when nothing was set
            // aside this time.
            if (auto aside = PreferenceFile::Replace(path_, values_)) damagedFile_ = aside;
            replaceDue_ = false;
            changed_.clear();
        }
        if (!file_) file_.emplace(path_);
        if (!changed_.empty()) file_->Write(changed_, values_);
    } catch (const std::runtime_error& error) {
        // Only the first of a run of failures is logged, however often `Commit` is called.
        // `changed_` is left as it is, so the next write tries the same keys again.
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
