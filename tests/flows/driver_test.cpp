/*
 * Sends text commands to a headless game through Execute, and checks the JSON answers, the labels
 * on screen and what reaches the data folder. In the fixture, Run is for commands that must
 * succeed, and State asks for a fresh "state" answer and picks one field from it. The last test
 * builds its own driver, because the disk has to be full before the driver is constructed.
 */
#include "driver/driver.h"

#include "core/json/json.h"
#include "driver/on_screen.h"
#include "driver/protocol.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/draw/pictures/image_file.h"
#include "sample_scene.h"
#include "storage/game/game_data.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tarvo {
namespace {

using testing::Contains;
using testing::StartsWith;

class DriverTest : public testing::Test {
protected:
    // Static, as it is called while the fixture's own members are still being initialised. The
    // fixed `now` gives the calendar test a known start.
    static HeadlessOptions OptionsFor(const TempFolder& folder) {
        HeadlessOptions options;
        options.dataFolder = folder.path();
        options.now = 1000;
        return options;
    }

    void Run(std::initializer_list<std::string_view> lines) {
        for (const auto line : lines) EXPECT_EQ(Execute(driver, line), R"({"ok":true})") << line;
    }

    JsonValue State(std::string_view field) {
        JsonMap state = *Json::DeserializeStrictly(Execute(driver, "state")).As<JsonMap>();
        return state[field];
    }

    // The order matters: `driver` is built from `folder`, so it is declared after it, and it is
    // destroyed first, while the folder and the log still exist.
    LogRecorder log;
    TempFolder folder;
    Driver driver{OptionsFor(folder), StartSampleScene};
};

TEST_F(DriverTest, TheFirstFrameStartsTheGame) {
    EXPECT_EQ(State("scene"), JsonValue(""));
    // Zero frames is a valid request, and a leading space, a tab as separator and a trailing
    // carriage return are all accepted.
    Run({"frames 0", " frames\t3\r"});
    EXPECT_EQ(State("frame"), JsonValue(3));
    EXPECT_EQ(State("scene"), JsonValue("Sample"));
    // Buttons that share a name are told apart by a suffix from the second one on; the first keeps
    // the bare name.
    EXPECT_EQ(State("buttons"), JsonValue(JsonList{"btnServe", "btnTable", "btnTable#2",
                                                   "btnTable#3", "btnTable#4"}));
    EXPECT_EQ(State("errors"), JsonValue(0));
}

TEST_F(DriverTest, ClicksAndTapsReachButtonsAndAreSavedAtOnce) {
    Run({"frames 1", "click btnServe", "click btnTable#4", "tap 270 615", "tap 270 345"});
    EXPECT_THAT(VisibleLabels(), Contains("Served: 3"));
    // A second store opened on the folder while the driver still runs sees the count, so saving
    // does not wait for a quit.
    EXPECT_EQ(SqlitePreferenceStore(folder.path()).GetInt("sample_clicks"), 3);
}

TEST_F(DriverTest, SetPreparesTheDataThatStateShows) {
    Run({"set _COIN 100", "set _COIN_QUEUE 50", "frames 1"});
    // Data can be set before the first frame but not after it. The refused 1 leaves no trace
    // below: the coins are 100 + 50 queued = 150.
    EXPECT_THAT(Execute(driver, "set _COIN 1"), StartsWith(R"({"ok":false)"));

    GameData::instance().SetGameData("a board");
    JsonMap data = *State("data").As<JsonMap>();
    EXPECT_EQ(data["COIN"], JsonValue(150));
    EXPECT_EQ(data["NO_ADS"], JsonValue(false));
    EXPECT_EQ(State("status"), JsonValue("a board"));
}

TEST_F(DriverTest, GoingToTheBackgroundLosesThePress) {
    // The release is still answered with ok, but it completes no click because the press was
    // dropped on the way to the background.
    Run({"frames 1", "press 270 480", "background", "foreground", "release"});
    EXPECT_THAT(VisibleLabels(), Contains("Served: 0"));
}

TEST_F(DriverTest, TheCalendarFollowsFramesAndTheClock) {
    Run({"frames 60", "clock 86400"});
    // The start of 1000 s, 60 frames that make 1 s, and 86400 s from the clock command add up to
    // 87401.
    EXPECT_NEAR(std::chrono::duration<double>(Time::calendar().time_since_epoch()).count(), 87401,
                0.001);
}

TEST_F(DriverTest, AShotShowsTheScreen) {
    // The space in the name checks that `shot` takes the rest of the line as one path.
    const auto file = folder.path() / "a shot.png";
    Run({"frames 1", "shot " + file.string()});
    const auto image = DecodeImage(ReadFile(file).value()).value();
    EXPECT_EQ(image.size, Vec2i(540, 960));
    // Two points that differ in colour rule out a blank picture of the right size.
    EXPECT_NE(image.At(5, 5), image.At(170, 480));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndChangesNothing) {
    Run({"frames 1"});
    // The whole state is compared, its error count included, so a refused command may not even
    // count as a logged error. The refused `press` must not leave a press behind either, or the
    // `move` and `release` after it would succeed.
    const std::string before = Execute(driver, "state");
    for (const char* line : {"",
                             "dance",
                             "\xFF\"",
                             "frames",
                             "frames -1",
                             "frames 1.5",
                             "frames 99999999999",
                             "frames 1 2",
                             "tap 1",
                             "tap NaN 1",
                             "tap -1 5",
                             "tap 5 961",
                             "press 1e99 0",
                             "move 1 1",
                             "release",
                             "click",
                             "click btnTable#9",
                             "clock -1",
                             "clock 1e18",
                             "shot",
                             "shot /no/such/folder/a.png",
                             "state now"}) {
        EXPECT_THAT(Execute(driver, line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(Execute(driver, "state"), before);
}

TEST(DriverErrorsTest, CountTheStoreFailingToSaveAsItOpens) {
    LogRecorder log;
    const TempFolder folder;
    {
        // The inner scope closes this store before the driver opens the same folder, with one
        // value already committed.
        SqlitePreferenceStore store(folder.path());
        store.SetInt("coins", 1540);
        ASSERT_TRUE(store.Commit());
    }
    HeadlessOptions options;
    options.dataFolder = folder.path();
    // Declared outside the driver's scope, so the disk is still full while the driver shuts down.
    const FullDisk full;
    {
        Driver driver(options, StartSampleScene);
        const std::vector<std::string> errors = log.TakeErrors();
        ASSERT_THAT(errors, Contains(testing::HasSubstr("Cannot save")));
        const JsonValue state = Json::DeserializeStrictly(Execute(driver, "state"));
        // Taking the errors from the log does not lower the count that the driver reports.
        EXPECT_EQ(*state.As<JsonMap>()->Find("errors"), JsonValue(errors.size()));
    }
    // Nor can the quit save.
    log.TakeErrors();
}

}  // namespace
}  // namespace Tarvo
