/*
 * Turns tab-separated text into one row of texts per key and looks them up by language. Parse
 * takes the first usable line as the languages, so a text's place in its row matches its
 * language's place in the heading.
 */
#include "engine/widgets/language_table.h"

#include <algorithm>
#include <sstream>

#include "engine/base/log.h"

namespace Tarvo {
namespace {

using Fields = std::vector<std::string>;

Fields ParseLine(std::string_view line) {
    // Starting with one field gives even a blank line a front to read; Parse then skips it for
    // having fewer than two.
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

}  // namespace

LanguageTable LanguageTable::Parse(const std::string& text) {
    LanguageTable table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Fields fields = ParseLine(line);
        const std::string key = std::move(fields.front());
        if (key.starts_with('#') || fields.size() < 2) continue;
        fields.erase(fields.begin());
        if (table.languages_.empty()) {
            table.languages_ = std::move(fields);
        } else if (!table.texts_.emplace(key, std::move(fields)).second) {
            Log::Warning("The language table has the key \"{}\" twice", key);
        }
    }
    return table;
}

const std::string* LanguageTable::Find(std::string_view key, std::string_view language) const {
    const auto row = texts_.find(key);
    if (row == texts_.end()) return nullptr;
    const Fields& texts = row->second;
    // With two languages and a row holding one text, the second language gives column 1, which is
    // not below 1, so the first text is answered.
    const std::size_t column = std::ranges::find(languages_, language) - languages_.begin();
    return column < texts.size() && !texts[column].empty() ? &texts[column] : &texts.front();
}

}  // namespace Tarvo
