#include "platform/desktop/desktop_words.h"

#include <cctype>

#include "engine/base/files.h"
#include "platform/system/environment.h"

namespace Tarvo {
namespace {

/// The shipped table, or an empty one where it is missing or anything but a plain file: a named
/// pipe in its place must not keep the box from showing.
LanguageTable ReadTable(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    const std::optional<std::string> text = ReadFile(file);
    return text ? LanguageTable::Parse(*text) : LanguageTable{};
}

}  // namespace

DesktopWords::DesktopWords(const std::filesystem::path& assetFolder, std::string language)
    : table_(ReadTable(assetFolder / "languages.tsv")), language_(std::move(language)) {}

std::string DesktopWords::SystemLanguage() {
    std::string language = Environment::UserLocale().language;
    for (char& letter : language) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return language;
}

std::string_view DesktopWords::Text(const DesktopText& text) const {
    const std::string* translated = table_.Find(text.key, language_);
    return translated ? std::string_view(*translated) : text.english;
}

}  // namespace Tarvo
