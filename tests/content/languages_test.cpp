/*
 * Checks the table of translations against the language menu, against itself and against the
 * source code. The fixture splits the file into a heading and rows anew for each test; the first
 * cell of a row is the key and the others are its texts, in the order of the heading.
 */
#include "content/theme/languages.h"

#include <set>

#include "core/text/pattern.h"
#include "core/text/strings.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "ui/localization/language_settings.h"

namespace Tarvo {
namespace {

using Row = std::vector<std::string>;

/// What the group "found" takes in each match.
std::multiset<std::string> Found(const Pattern& pattern, std::string_view text) {
    // A multiset ignores order, which translations may change, but still notices a placeholder
    // that is used twice in one language and once in another.
    std::multiset<std::string> found;
    for (const Pattern::Match& match : pattern.Matches(text))
        found.insert(match.groups.at("found"));
    return found;
}

/// Reads the table itself, because the game hides a missing text behind the English one.
class LanguageTable : public EngineTest {
protected:
    LanguageTable() {
        const std::string table = ReadFile(host.assetFolder() / "languages.tsv").value();
        for (const std::string& line : Strings::Split(table, "\n")) {
            if (!line.empty() && line[0] != '#') rows.push_back(Strings::Split(line, "\t"));
        }
        // The heading is the first line that is neither blank nor a remark; it must be copied
        // before it is erased from the rows.
        heading = rows.at(0);
        rows.erase(rows.begin());
    }

    Row heading;
    std::vector<Row> rows;
};

TEST_F(LanguageTable, HasAColumnForEachLanguageOfTheMenu) {
    RegisterLanguages();
    EXPECT_EQ(Row(heading.begin() + 1, heading.end()), LanguageSettings::GetLanguageCodes());
}

TEST_F(LanguageTable, GivesEveryKeyOnceInEveryLanguageWithTheSamePlaceholders) {
    // Takes {0} as well as {0:N0}, so a format inside the braces must also agree between
    // languages.
    const Pattern placeholder(R"((?<found>\{\d+[^}]*\}))");
    std::set<std::string> keys;
    for (const Row& row : rows) {
        SCOPED_TRACE(row[0]);
        EXPECT_THAT(row[0], testing::StartsWith("@"));
        EXPECT_TRUE(keys.insert(row[0]).second) << "the key comes twice";
        // This has to stop the test, because the loop below indexes the heading by the columns of
        // the row.
        ASSERT_EQ(row.size(), heading.size());
        for (std::size_t column = 1; column < row.size(); ++column) {
            EXPECT_NE(Strings::Trim(row[column]), "") << heading[column];
            EXPECT_EQ(Found(placeholder, row[column]), Found(placeholder, row[1]))
                << heading[column];
        }
    }
}

TEST_F(LanguageTable, HasEveryKeyThatTheSourcesName) {
    // A key stands between quotes or bars and ends in a letter or digit, so a prefix such as
    // "@common." that code completes later is not taken for a key.
    const Pattern key(R"(["|](?<found>@[A-Za-z][\w.]*[A-Za-z0-9])["|])");
    std::set<std::string> keys;
    for (const Row& row : rows) keys.insert(row[0]);

    for (const auto& file : std::filesystem::recursive_directory_iterator(TARVO_SOURCE_DIR)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        for (const std::string& named : Found(key, ReadFile(file.path()).value())) {
            EXPECT_TRUE(keys.contains(named)) << named << " in " << file.path();
        }
    }
}

}  // namespace
}  // namespace Tarvo
