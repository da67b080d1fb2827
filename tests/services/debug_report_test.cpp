/*
 * Clicks the debug panel's report button on a loaded board and examines the multipart upload that
 * reaches a local server. The checks by position rest on the order of part names being right, so
 * that order is asserted first and ends the test when it is wrong.
 */
#include <gmock/gmock.h>

#include "engine/draw/pictures/image_file.h"
#include "services/test_server.h"
#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"
#include "support/board_test.h"

namespace Tarvo {
namespace {

using namespace testing;
using DebugReportTest = BoardTest;

TEST_F(DebugReportTest, TheButtonSendsTheStateAndAPictureOfTheScreen) {
    TestServer server;
    GameSettings::instance().useDebugControls = true;
    ServiceSettings::instance().debugReportUrl = server.Serve("/_upload.php", {"ok"});
    driver.host().device().userLocale = {"ja", "JP", "Japanese"};
    Load("0;2:0:6", "0:1");
    Click("TEST_btnReport");
    // The upload spans frames, so frames are run until the server has it; reading index 0 earlier
    // would be out of range.
    StepUntil([this] { driver.RunFrames(); }, [&] { return !server.received().empty(); });

    const HttpHeaders parts = server.received()[0].parts;
    std::string names;
    for (const auto& [name, value] : parts) names += name + " ";
    ASSERT_THAT(
        names,
        MatchesRegex(
            "game_id uid aid engine_ver engine_build_guid platform identifier "
            "installer_name product_name version install_mode sandbox_type app_id app_name app_ver "
            "country sys_language usr_language currency timezone time history_ui_nav "
            "history_ui_scene "
            "history_ui_panel data screen/screen_[0-9]+\\.png "));
    EXPECT_THAT(parts[24].second, AllOf(StartsWith("isReady:"), HasSubstr("gameData:")));
    EXPECT_THAT(parts[4].second, MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(parts[16].second, "Japanese");
    EXPECT_EQ(parts[17].second, "ja");

    // A PNG's header gives its bit depth and then its kind of colour: 8-bit RGB.
    EXPECT_EQ(parts[25].second.substr(24, 2), std::string("\x08\x02"));
    // The picture is 320 wide and 569 high, and a pixel near its middle must not be opaque black,
    // which an undrawn frame would give.
    const Image screen = DecodeImage(parts[25].second).value();
    EXPECT_EQ(screen.size, Vec2i(320, 569));
    EXPECT_NE(screen.At(160, 300), (Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Tarvo
