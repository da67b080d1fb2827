/*
 * Keeps one set of settings in force for the running game and builds it in layers. Loading starts
 * from the field defaults, lays the shipped `settings.json` over them and then, if asked, a second
 * file over that. Each layer passes through `With`, which works on a copy, so a bad entry spoils
 * nothing that is in force. Only `Load` puts a result in place, and `current` calls it on first
 * use.
 */
#include "storage/settings/settings.h"

#include <optional>

#include "core/json/json.h"
#include "core/singletons/game_context.h"
#include "core/text/format.h"
#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "engine/host/host.h"
#include "storage/settings/settings_entries.h"

namespace Tarvo {
namespace {

// Empty until the first `Load`, which is how `current` knows that it still has to load.
std::optional<Settings>& InForce() {
    struct Current {
        std::optional<Settings> settings;
    };
    return GameState<Current>().settings;
}

/// Throws SettingsError where the file is missing or cannot be read.
std::string Read(const std::filesystem::path& file) {
    std::optional<std::string> json = ReadFile(file);
    if (json) return std::move(*json);
    // With an error code `exists` does not throw. An error there leaves it open whether the file
    // exists, so it is reported as unreadable rather than missing.
    std::error_code error;
    throw SettingsError(std::filesystem::exists(file, error) || error ? "the file cannot be read"
                                                                      : "the file is missing");
}

Settings WithFile(const Settings& settings, const std::filesystem::path& file) {
    try {
        return settings.With(Read(file));
    } catch (const SettingsError& error) {
        // The inner message names only the entry or the reason, so the path is put before it here.
        throw SettingsError(Format("{0}: {1}", file.string(), error.what()));
    }
}

/// The shipped file holds the cipher key, without which nothing could be saved, so a game without
/// it does not start. The player did not write it, and can only reinstall.
Settings Shipped(const std::filesystem::path& assetFolder) {
    const std::filesystem::path file = assetFolder / "settings.json";
    try {
        // Starts from the defaults of the fields, which stay wherever the shipped file has no
        // entry.
        return Settings().With(Read(file));
    } catch (const SettingsError& error) {
        throw InstallationError(file, Format("cannot be used ({0})", error.what()));
    }
}

JsonMap ReadObject(std::string_view json) {
    try {
        const JsonValue document = Json::DeserializeStrictly(json);
        // The pointer leads into `document`, which ends with this block, so the map is returned as
        // a copy.
        if (const auto* entries = document.As<JsonMap>()) return *entries;
    } catch (const FormatError& error) {
        throw SettingsError(error.what());
    }
    throw SettingsError("the settings must be one JSON object");
}

}  // namespace

// Later loads assign to the same object, so a reference from here then shows the new values.
Settings& Settings::current() {
    if (!InForce()) Load();
    return *InForce();
}

void Settings::Load(const std::filesystem::path& overrideFile) {
    const Settings shipped = Shipped(Host::current().assetFolder());
    // The right side is complete before the assignment begins. If `WithFile` throws, the settings
    // in force are still the old ones.
    InForce() = overrideFile.empty() ? shipped : WithFile(shipped, overrideFile);
}

void Settings::CheckShipped(const std::filesystem::path& assetFolder) {
    Shipped(assetFolder);
}

Settings Settings::With(std::string_view json) const {
    Settings changed = *this;
    SettingsReader reader(ReadObject(json));
    ReadEntries(reader, changed.game);
    ReadEntries(reader, changed.services);
    // Has to follow both lists: after the first alone, each service entry in the file would count
    // as unknown.
    reader.RefuseUnknownNames();
    return changed;
}

}  // namespace Tarvo
