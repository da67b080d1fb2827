/*
 * Serves texts from a table that is loaded on first use and kept in per-engine state with the
 * chosen language, the listeners and the keys already reported. Lookups go through CurrentTable,
 * so a new loader takes effect only once Unload has dropped the table.
 */
#include "engine/widgets/localization.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/shipped_files.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/widgets/language_table.h"

namespace Tarvo::Localization {
namespace {

struct LocalizationState {
    Loader customLoader;
    std::optional<LanguageTable> loadedTable;
    std::set<std::string, std::less<>> reportedKeys;
    std::string chosenLanguage;
    std::vector<Action> listeners;
};

LocalizationState& state() {
    return EngineState<LocalizationState>();
}

std::string ReadShippedTable() {
    return ReadAsset(Host::current().assetFolder() / "languages.tsv").value_or("");
}

const LanguageTable& CurrentTable() {
    if (!state().loadedTable) {
        // The empty table is stored before loading, so a loader that throws is not run again on
        // the next lookup, and one that asks for a text itself does not recurse.
        state().loadedTable.emplace();
        Guarded([] {
            state().loadedTable = LanguageTable::Parse(state().customLoader ? state().customLoader()
                                                                            : ReadShippedTable());
        });
    }
    return *state().loadedTable;
}

void DropDeadListeners() {
    std::erase_if(state().listeners, [](const Action& listener) { return !listener; });
}

}  // namespace

void SetLoader(Loader loader) {
    state().customLoader = std::move(loader);
}

void Unload() {
    state().loadedTable.reset();
    // Forgetting the reported keys lets a reloaded table warn of them afresh.
    state().reportedKeys.clear();
}

const std::vector<std::string>& knownLanguages() {
    return CurrentTable().languages();
}

const std::string& language() {
    return state().chosenLanguage.empty() && !knownLanguages().empty() ? knownLanguages().front()
                                                                       : state().chosenLanguage;
}

void SetLanguage(std::string_view language) {
    if (language == state().chosenLanguage) return;
    state().chosenLanguage = language;
    // The loop runs over a copy because a listener may call AddListener, which changes the list.
    for (const Action& listener : std::vector(state().listeners)) Guarded(listener);
}

bool Has(std::string_view key) {
    return CurrentTable().Has(key);
}

std::string Get(std::string_view key) {
    if (const std::string* text = CurrentTable().Find(key, language())) return *text;
    if (state().reportedKeys.emplace(key).second) {
        Log::Warning("The language table has no key \"{}\"", key);
    }
    return std::string(key);
}

void AddListener(Action onLocalize) {
    // Clearing out dead listeners on each addition keeps them from piling up.
    DropDeadListeners();
    state().listeners.push_back(std::move(onLocalize));
}

}  // namespace Tarvo::Localization
