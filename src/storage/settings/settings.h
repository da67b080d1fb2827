#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/usage_error.h"
#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"

namespace Tarvo {

/// A settings file cannot be used. The message names the entry at fault.
class SettingsError : public UsageError {
public:
    using UsageError::UsageError;
};

/// Everything in `settings.json`: one JSON object whose names are those of the fields. A new entry
/// needs a field, a line in `settings_entries.cpp` and its value in the file.
struct Settings {
    GameSettings game;
    ServiceSettings services;

    /// The settings in force: the shipped ones, unless `Load` said otherwise.
    static Settings& current();

    /// Puts the shipped settings in force, with the entries of `overrideFile`, if one is given, in
    /// place of theirs. Throws, naming the file, for either file missing, unreadable or bad, and
    /// then nothing has changed: `InstallationError` for the shipped file and SettingsError for
    /// the other.
    static void Load(const std::filesystem::path& overrideFile = {});

    /// Throws `InstallationError` where the shipped settings in `assetFolder` are missing or bad,
    /// as `Load` would, without a game: so that a damaged installation is told before anything
    /// else of the game is opened.
    static void CheckShipped(const std::filesystem::path& assetFolder);

    /// A copy with the entries of a JSON text in place. Throws SettingsError for an unknown name
    /// and for a value of the wrong type or outside its range.
    [[nodiscard]] Settings With(std::string_view json) const;
};

}  // namespace Tarvo
