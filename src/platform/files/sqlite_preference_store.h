#pragma once

#include <optional>

#include "engine/host/preference_store.h"
#include "platform/files/preference_file.h"

namespace Tarvo {

/// The preference store, held in memory and committed to `prefs.db`, with a checked copy of the
/// last good store beside it in `prefs.db.backup`, taken at the first commit after the store opens
/// and when it closes.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Loads the store of `folder`. A damaged file, or one that is not a store of this game, is set
    /// aside, and the store is mended from the copy and from what can still be read of the file;
    /// any other failure throws `HostError`, because the progress in the file may still be good.
    explicit SqlitePreferenceStore(const std::filesystem::path& folder);
    /// Commits, and on success takes a copy.
    ~SqlitePreferenceStore() override;

    /// Where a damaged file was moved to when the store was opened.
    const std::optional<std::filesystem::path>& damagedFile() const { return damagedFile_; }

    /// Replaces the copy with one of the store as committed. A failure is logged, and leaves the
    /// last copy.
    void KeepCopy();

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Commit() override;

private:
    void Load();
    /// Restores the store after `damage` to the file, taking each value from the file where it can
    /// still be read, and from the copy where it cannot.
    void Mend(std::string_view damage);
    std::optional<PreferenceMap> ReadCopy();
    /// Writes the changes; false when that fails.
    bool Write();
    void Set(std::string_view key, Preference value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path copy_;
    std::optional<PreferenceFile> file_;
    std::optional<std::filesystem::path> damagedFile_;
    PreferenceMap values_;
    PreferenceKeys changed_;
    bool failing_ = false;
    bool copyDue_ = true;
};

}  // namespace Tarvo
