#include "engine/widgets/localization.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/shipped_files.h"
#include "engine/engine.h"
#include "engine/host/host.h"

namespace Tarvo::Localization {
namespace {

using Fields = std::vector<std::string>;

struct Table {
    Fields languages;
    std::map<std::string, Fields, std::less<>> texts;
    std::set<std::string, std::less<>> reportedKeys;
};

struct LocalizationState {
    Loader customLoader;
    std::optional<Table> loadedTable;
    std::string chosenLanguage;
    std::vector<Action> listeners;
};

LocalizationState& state() {
    return EngineState<LocalizationState>();
}

Fields ParseLine(std::string_view line) {
    Fields fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            fields.emplace_back();
        } else if (line.substr(i, 2) == "\\n") {
            fields.back() += '\n';
            ++i;
        } else if (line[i] != '\r') {
            fields.back() += line[i];
        }
    }
    return fields;
}

Table Parse(const std::string& text) {
    Table table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Fields fields = ParseLine(line);
        const std::string key = std::move(fields.front());
        if (key.starts_with('#') || fields.size() < 2) continue;
        fields.erase(fields.begin());
        if (table.languages.empty()) {
            table.languages = std::move(fields);
        } else if (!table.texts.emplace(key, std::move(fields)).second) {
            Log::Warning("The language table has the key \"{}\" twice", key);
        }
    }
    return table;
}

std::string ReadShippedTable() {
    return ReadAsset(Host::current().assetFolder() / "languages.tsv").value_or("");
}

Table& CurrentTable() {
    if (!state().loadedTable) {
        state().loadedTable.emplace();
        Guarded([] {
            state().loadedTable =
                Parse(state().customLoader ? state().customLoader() : ReadShippedTable());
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
}

const std::vector<std::string>& knownLanguages() {
    return CurrentTable().languages;
}

const std::string& language() {
    return state().chosenLanguage.empty() && !knownLanguages().empty() ? knownLanguages().front()
                                                                       : state().chosenLanguage;
}

void SetLanguage(std::string_view language) {
    if (language == state().chosenLanguage) return;
    state().chosenLanguage = language;
    for (const Action& listener : std::vector(state().listeners)) Guarded(listener);
}

bool Has(std::string_view key) {
    return CurrentTable().texts.contains(key);
}

std::string Get(std::string_view key) {
    Table& table = CurrentTable();
    const auto row = table.texts.find(key);
    if (row == table.texts.end()) {
        if (table.reportedKeys.emplace(key).second) {
            Log::Warning("The language table has no key \"{}\"", key);
        }
        return std::string(key);
    }
    const Fields& texts = row->second;
    const std::size_t column =
        std::ranges::find(table.languages, language()) - table.languages.begin();
    return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
}

void AddListener(Action onLocalize) {
    DropDeadListeners();
    state().listeners.push_back(std::move(onLocalize));
}

}  // namespace Tarvo::Localization
