#pragma once

#include <memory>
#include <optional>

#include "engine/host/preference_store.h"
#include "platform/files/preference_file.h"
#include "platform/files/store_names.h"

namespace Tarvo {

/// The preference store, held in memory and committed to `prefs.db`, with a checked copy of the
/// last good store beside it in `prefs.db.backup`, taken at the first commit after the store opens
/// and when it closes.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Loads the store of `folder`, doing with each file under the store's names what
    /// `STORE_NAMES` says. A damaged file, or one that is not a store of this game, is set aside,
    /// and the store is mended from what can still be read of the file and, once the seal tells
    /// whose the copy is, from the copy; unsealed, at the first write. On a disk that takes no
    /// write, the store is read and saved as soon as the disk allows. Anything else throws
    /// `HostError` naming the file at fault, because the progress in the files may still be good: a
    /// file that cannot be read, or one under the store's names that is no plain file.
    explicit SqlitePreferenceStore(const std::filesystem::path& folder);
    /// Closes the store, unless `Close` did.
    ~SqlitePreferenceStore() override;

    /// Where a damaged file was moved to when the store was mended.
    const std::optional<std::filesystem::path>& damagedFile() const { return damagedFile_; }

    /// Saves what is left to save and, on success, takes a copy. False, with a log line that names
    /// what is lost, when the last changes cannot be saved.
    bool Close();

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    /// Starts afresh: the copy goes at once, so that nothing of the old store comes back.
    void DeleteAll() override;
    bool Commit() override;
    /// Settles the store with its copy by `seal`, and writes a mended store. A store that is never
    /// sealed settles at its first write, or at once when it is sealed with none.
    void Seal(std::shared_ptr<const PreferenceSeal> seal) override;

private:
    void Load();
    /// Why the start cannot go on by `rule`, if anything stands in the way under a name of the
    /// store that goes by it.
    std::optional<std::string> InTheWayOf(IfNotPlain rule) const;
    /// Sets aside the journals that the store never makes, before SQLite would apply one, and
    /// stores under the names of journals, before SQLite would take one for a journal.
    void KeepStraysAside();
    /// Keeps aside the drafts that hold anything, which the store does not need, and removes the
    /// others.
    void KeepDraftsAside();
    /// Whether a mend that a crash cut short was written whole.
    bool MendWasWritten() const;
    /// Finishes a mend that a crash cut short, if one was written whole, or mends the store after
    /// `damage`.
    void Damaged(std::string_view damage);
    void FinishMend();
    /// Reads the file where it cannot be opened for writing, after `error`, so that the game plays
    /// on and saves later.
    void LoadInPlace(const PreferenceFileError& error, PreferenceFile::Opening opening);
    /// Reads what can still be read of the file after `damage`, to be mended once the store is
    /// settled with its copy.
    void Mend(std::string_view damage);
    /// Reads the copy for the store to settle with. Where the store needs it, a copy that cannot
    /// be read throws; otherwise it is logged and kept as it is.
    void ReadCopy(bool needed);
    /// Reads what it can of a damaged copy, and keeps it aside.
    void KeepDamagedCopyAside(std::string_view damage, bool needed);
    /// Settles the store, or what could be read of it, with the copy, by the seal if there is one.
    void SettleWithCopy();
    /// The store's write-ahead log.
    std::filesystem::path LogFile() const;
    /// Reads the file without the log beside it, if there is one, for the seal to judge the log.
    void ReadWithoutLog();
    /// Plays the file as it holds the store where the log beside it is another store's, which is
    /// kept aside unapplied.
    void KeepAnotherStoresLogOut();
    /// Keeps the copy of another install aside, under a name of its own.
    void KeepCopyAside();
    /// Replaces the copy with one of the store as committed, leaving out values that fail the seal.
    /// A failure is logged, and leaves the last copy. Only once every change is saved.
    void KeepCopy();
    /// Writes the changes, opening the file first if need be, and says how a mend went; false
    /// when that fails.
    bool Write();
    bool WriteChanges();
    /// Notes that the file went while the game ran, to be written anew.
    void NoticeVanishedFile();
    /// Sets a row, and the spare of the identity with the identity.
    void Set(std::string_view key, Preference value);
    void SetRow(std::string_view key, Preference value);
    /// Keeps the identity a second time, where one damaged page cannot take it with the first.
    void KeepSpareIdentity();
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path copy_;
    std::optional<PreferenceFile> file_;
    std::optional<std::filesystem::path> damagedFile_;
    std::shared_ptr<const PreferenceSeal> seal_;
    PreferenceMap values_;
    PreferenceKeys changed_;
    /// The copy as it was read when the store opened, until the store is sealed.
    std::optional<PreferenceMap> copyValues_;
    /// The store as its file held it without the log that stood beside it, until it is sealed.
    std::optional<PreferenceMap> withoutLog_;
    bool failing_ = false;
    bool copyDue_ = true;
    /// The copy could not be read and must not be replaced.
    bool copyHeld_ = false;
    /// The file is to be replaced whole by `values_`, being damaged or missing.
    bool replaceDue_ = false;
    /// What could be read of a damaged or missing file, until it is settled with the copy.
    std::optional<PreferenceSalvage> salvage_;
    /// What was wrong with the file, and whether it was there.
    std::string damage_;
    bool found_ = false;
    /// What a mend kept and lost, to be said once it is written or fails.
    std::optional<std::string> mendAccount_;
    /// The file went while the game ran, and is to be written anew.
    bool vanished_ = false;
    bool closed_ = false;
};

}  // namespace Tarvo
