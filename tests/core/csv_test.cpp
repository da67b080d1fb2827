/*
 * Tests the reader of separated values on single lines, random bytes and real files. Text given
 * directly is split at the delimiter named, while a file's extension picks the delimiter and its
 * byte order mark the encoding.
 */
#include <thread>

#include "core/text/csv_parser.h"
#include "core/text/strings.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/random_bytes.h"

namespace Tarvo::CSV {
namespace {

using namespace CSVParser;
using CsvFile = EngineTest;

TEST(Csv, ReadsFieldsAndLines) {
    // A delimiter at the end adds no field, but one at the start or a doubled one adds an empty
    // field. A quote that is not properly closed is kept as an ordinary character, and the comma
    // after it splits again.
    const std::pair<std::string, Row> lines[] = {
        {"", {}},
        {"a,b,", {"a", "b"}},
        {",a,,b", {"", "a", "", "b"}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"(""",""")", {R"(",")"}},
        {R"("",a,"")", {"", "a", ""}},
        {R"("ab"c)", {"ab", "c"}},
        {R"("a,b)", {R"("a)", "b"}},
        {R"(""a""b)", {R"("a"b)"}},
        {R"("a""b)", {"a", R"("b)"}},
    };
    for (const auto& [line, fields] : lines) EXPECT_EQ(LoadFromString(line), Rows{fields}) << line;

    // A line break at the end leaves one more, empty row.
    EXPECT_EQ(LoadFromString("a\r\nb\rc\n\nd\n"), (Rows{{"a"}, {"b"}, {"c"}, {}, {"d"}, {}}));
    EXPECT_EQ(LoadFromString("a,b\tc", Delimiter::Tab), Rows{Row({"a,b", "c"})});
    // Plain text has no file name from which Auto could choose.
    EXPECT_THROW(LoadFromString("a", Delimiter::Auto), std::invalid_argument);
}

TEST(Csv, ReadsAnyBytesAndGivesQuotedOnesBack) {
    Random random(1);
    for (int i = 0; i < 3000; ++i) {
        const std::string noise = RandomBytes(random, i % 30, i % 2 ? "\"\",a\r\n" : "");
        EXPECT_FALSE(LoadFromString(noise).empty());

        const std::string field = RandomBytes(random, i % 6, "\",a\xFF");
        // Doubling the inner quotes is the rule for quoting, so any field must survive the round
        // trip.
        const std::string quoted = '"' + Strings::Replace(field, "\"", "\"\"").append("\"");
        EXPECT_EQ(LoadFromString(std::string(quoted).append(",").append(quoted)),
                  Rows{Row({field, field})});
    }
}

// The path is taken by value because the routine outlives a reference to a temporary; the rows
// must exist until it ends.
Routine LoadInto(std::filesystem::path file, Rows* rows) {
    *rows = co_await LoadFromFileAsync(file);
}

TEST_F(CsvFile, GoesByTheFilesNameAndMark) {
    const auto file = dataFolder.path() / "data.TSV";
    const Rows expected{Row({"é,", "b"})};
    // The extension is matched in any case, and the tab it selects leaves the comma in the first
    // field.
    WriteFileWhole(file, TextToBytes("\uFEFFé,\tb", TextEncoding::Utf16BigEndian));
    EXPECT_EQ(LoadFromFile(file), expected);
    EXPECT_THAT([] { LoadFromFile("data.txt"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    "Delimiter estimation failed. Unknown Extension: .txt"));

    const SceneObject& owner = SceneObject::Create("reader");
    Rows rows;
    for (const auto& path : {file, dataFolder.path() / "missing.csv"}) {
        RoutineHandle load(LoadInto(path, &rows), owner);
        // Loading may finish on another thread, so frames run until the routine ends.
        for (load.Start(); load.running(); std::this_thread::yield()) RunFrames();
    }
    // The missing file fails before the assignment, so the rows of the first load remain.
    EXPECT_EQ(rows, expected);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing.csv")));
}

}  // namespace
}  // namespace Tarvo::CSV
