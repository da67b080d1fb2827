/*
 * Runs the baker program as a separate process on small SVG sheets, then checks the atlas it
 * writes or the complaint it prints. The tests pass only their drawings to Bake, which wraps them
 * in a sheet, adds a palette and starts the program.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/pictures/image_file.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

class Baker : public EngineTest {
protected:
    /// Bakes a sheet of those drawings as the atlas "test"; answers the complaint if that fails.
    std::string Bake(std::string_view drawings) {
        const std::filesystem::path& root = dataFolder.path();
        for (const char* name : {"pieces", "test"}) std::filesystem::create_directory(root / name);
        // The palette gives --ink its red, which drawings can use without defining it.
        WriteFileWhole(root / "pieces/palette.svg", R"(<svg style="--ink: #f00"/>)");
        WriteFileWhole(root / "test/sheet.svg", fmt::format("<svg>{}</svg>", drawings));
        // std::system reports no more than a status, so the error stream goes to a file that is
        // read back on failure. The quotes keep a path with spaces in one piece.
        const std::string command = fmt::format(
            "'{0}' atlas '{1}/test' '{1}/test.atlas' 2>'{1}/errors'", TARVO_BAKER, root.string());
        return std::system(command.c_str()) == 0 ? "" : ReadFile(root / "errors").value();
    }
};

TEST_F(Baker, PacksComposedDrawingsAtTwiceTheirSize) {
    ASSERT_EQ(Bake(R"svg(
        <rect id="patch" width="10" height="10" fill="var(--face, var(--ink))"/>
        <svg id="pair" width="20" height="10" data-border="1 2 3 4">
          <use href="#patch"/><use href="#patch" x="10" style="--face: #00f"/>
        </svg>)svg"),
              "");

    // The left patch has no --face and falls back to the red --ink; the right one sets --face to
    // blue.
    const Atlas atlas =
        Atlas::Parse(ReadFile(dataFolder.path() / "test.atlas").value(), dataFolder.path());
    ASSERT_TRUE(atlas.Find("pair"));
    // The drawing of 20 by 10 doubles to 40 by 20, and each border width doubles with it.
    EXPECT_EQ(atlas.Find("pair")->rect.size(), Vec2(40, 20));
    EXPECT_EQ(atlas.Find("pair")->border, (SpriteBorder{2, 4, 6, 8}));

    // The corners of the page are padding, which repeats the sprite's edges.
    const Image page = DecodeImage(ReadFile(dataFolder.path() / "test_0.png").value()).value();
    EXPECT_EQ(page.At(0, 0).r, 255);
    EXPECT_EQ(page.At(page.size.x - 1, 0).b, 255);
}

TEST_F(Baker, NamesTheFileAndTheFaultOfABrokenDrawing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "closed"},
        {R"(<use href="#missing"/>)", "no piece '#missing'"},
        {R"svg(<rect fill="var(--unset)"/>)svg", "--unset"},
        {R"(<g id="loop"><use href="#loop"/></g>)", "uses itself"},
        {R"(<image href="emoji:x"/>)", "emoji font"},
    };
    for (const auto& [content, fault] : cases) {
        const std::string complaint =
            Bake(fmt::format(R"(<svg id="a" width="4" height="4">{}</svg>)", content));
        // The complaint must name the sheet as well as the fault, so that an artist can find the
        // drawing.
        EXPECT_THAT(complaint,
                    testing::AllOf(testing::HasSubstr("sheet.svg"), testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace Tarvo
