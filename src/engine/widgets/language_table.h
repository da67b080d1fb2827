#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// Every key's text in every language, read from lines of tab-separated fields, the first of which
/// names the languages after a heading for the keys. In a text "\n" is a line break, and lines that
/// begin with "#" are comments.
class LanguageTable {
public:
    /// A key given twice keeps its first texts, and is warned of.
    static LanguageTable Parse(const std::string& text);

    const std::vector<std::string>& languages() const { return languages_; }

    bool Has(std::string_view key) const { return texts_.contains(key); }

    /// The key's text in `language`, or in the first language where that has none; null for an
    /// unknown key.
    const std::string* Find(std::string_view key, std::string_view language) const;

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
};

}  // namespace Tarvo
