/*
 * Lets a bot play whole games and checks the board each time a turn has ended. The first tests
 * step the bot inside this process, where the model can be read directly. The others run the
 * driver program through the shell, feed it commands and read its answers from a file in the data
 * folder, which shows that a seed settles the game and that a save lives on over several launches.
 */
#include "driver/bot.h"

#include <cstdlib>

#include "board/rules/merge_order.h"
#include "core/json/json.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "support/board_test.h"

namespace Tarvo {
namespace {

constexpr int FRAMES_PER_MINUTE = 3600;
/// Enough for a chain of dialogs with several videos in it.
constexpr int LONGEST_PAUSE = FRAMES_PER_MINUTE * 3 / 2;

// The fallback stands in only for an unset variable; one that is set but empty is still parsed.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Parse<int>(text) : fallback;
}

/// KITCHEN_BOT_SEED and KITCHEN_BOT_MINUTES make other and longer games of it.
class BotTest : public BoardTest {
protected:
    BotTest() : BoardTest(FromEnvironment("KITCHEN_BOT_SEED", 1)) {}

    // Needs a game screen with a model. The cells and the list of units must agree, and no fall or
    // merge may be left to do.
    static void ExpectBoardAtRest() {
        const GameModel& model = *game().model();
        const BoardSize size = game().boardSize();
        std::size_t occupied = 0;
        for (int cell = 0; cell < size.cols * size.rows; ++cell) {
            occupied += model.GetCell(cell % size.cols, cell / size.cols) != 0;
        }
        // The count finds a filled cell that has no unit, or two units in one cell; the loop below
        // finds a unit that its cell does not name.
        EXPECT_EQ(occupied, model.units.size());

        std::vector<UnitData> resting;
        for (const Ref<UnitBase>& unit : model.units) {
            EXPECT_EQ(model.GetUnit(unit->x(), unit->y()), unit);
            // The current unit is still being steered, so it has no resting place to compare and
            // takes no part in falls or merges.
            if (unit == model.currUnit) continue;
            EXPECT_EQ(unit->transform().localPosition(),
                      Vec3(model.GetRealX(unit->x()), model.GetRealY(unit->y()), 0));
            EXPECT_FALSE(unit->isDirty());
            resting.push_back(unit->ToUnitData());
        }
        EXPECT_THAT(PlanFalls(resting, size), testing::IsEmpty());
        for (const UnitData& a : resting) {
            // Runs over both orders of a pair, since either unit may be the one that reaches the
            // other.
            for (const UnitData& b : resting) EXPECT_FALSE(Reaches(a, b) && CanMerge({a}, {b}));
        }
    }
};

TEST_F(BotTest, ANewPlayerClearsStagesAndEveryTurnLeavesTheBoardInOrder) {
    const int frames = FromEnvironment("KITCHEN_BOT_MINUTES", 3) * FRAMES_PER_MINUTE;
    std::int64_t lastTurn = 0;
    bool isChecked = false;
    while (driver.frame() < frames) {
        Bot::Step(driver);
        const GameModel* model = GameScreen() ? game().model() : nullptr;
        const bool isBetweenTurns =
            model && game().isReady() && model->currUnit && !model->isItemMode;
        // Checks once, as the pause between two turns begins. `lastTurn` is stamped only then, so
        // a bot that stays between turns without moving also runs into the limit of 5400 frames.
        if (isBetweenTurns && !isChecked) {
            ExpectBoardAtRest();
            lastTurn = driver.frame();
        }
        isChecked = isBetweenTurns;
        ASSERT_FALSE(HasFailure())
            << "at frame " << driver.frame() << ": " << GameData::GetGameData();
        ASSERT_LT(driver.frame() - lastTurn, LONGEST_PAUSE) << "stalled under " << TopPanel();
    }
    EXPECT_GE(data().GetLastClearedGoal(), 6);
}

TEST_F(BotTest, TheBoardCommandsCheckWhatTheyAreAskedAndTheBotKeepsToItsFrames) {
    EXPECT_THROW(driver.TapCell(0, 0), DriverError) << "no board yet";
    Load("", "0:1");
    EXPECT_THROW(driver.TapCell(5, 0), DriverError);
    EXPECT_THROW(driver.TapCell(0, -1), DriverError);

    // The bot must stop on the exact frame asked for, even in the middle of something, and 0 must
    // run none.
    for (const int frames : {0, 1, 12, 13, 14, 101}) {
        const std::int64_t before = driver.frame();
        driver.PlayByItself(frames);
        EXPECT_EQ(driver.frame() - before, frames);
    }
}

TEST(BotProgramTest, TheSameSeedPlaysTheSameGame) {
    const auto statusAfterPlaying = [](int seed) {
        const TempFolder folder;
        // The folder is new and the clock fixed, so only the seed differs. The exit status is that
        // of `grep`, which fails if no saved game was found in the state.
        const std::string command = fmt::format(
            "printf 'bot 2400\\nstate\\n' | '{0}' --seed {1} --now 1000 --data-dir '{2}' "
            "2>/dev/null | grep -o 'style?[^\"]*' > '{2}/status'",
            KITCHEN_DRIVER, seed, folder.path().string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadFile(folder.path() / "status").value_or("");
    };
    const std::string status = statusAfterPlaying(7);
    EXPECT_EQ(statusAfterPlaying(7), status);
    // Guards the check above, which a status that never changes would pass as well.
    EXPECT_NE(statusAfterPlaying(8), status);
}

/// The driver program's `state` at the title and after the bot has played three minutes from
/// there, started at `now` on `folder`.
std::pair<JsonMap, JsonMap> StatesOfALaunch(const TempFolder& folder, std::int64_t now) {
    const std::string command = fmt::format(
        "printf 'set _AGREEMENT_SHOW 1\\nframes 300\\nstate\\nbot 10800\\nstate\\n' | "
        "'{0}' --now {1} --data-dir '{2}' 2>/dev/null > '{2}/answers'",
        KITCHEN_DRIVER, now, folder.path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> answers =
        Strings::Split(ReadFile(folder.path() / "answers").value_or(""), "\n");
    // Five commands give five answers, and the last line break leaves an empty sixth piece. The
    // two states are therefore at 2 and 4.
    EXPECT_THAT(answers, testing::SizeIs(6));
    const auto state = [&](int line) { return *Json::Deserialize(answers.at(line)).As<JsonMap>(); };
    return {state(2), state(4)};
}

int UserLevel(const JsonMap& state) {
    return Parse<int>(state.Find("data")->As<JsonMap>()->Find("USER_LEVEL_CURR")->ToString());
}

TEST(BotProgramTest, ASaveFromBefore2038PlaysOnUntil2100) {
    const TempFolder folder;
    int level = 1;
    // The launches share one folder, so each must start at no less than the level the last one
    // reached. The first starts 60 s short of the largest signed 32-bit time and plays for three
    // minutes, which takes it past that limit.
    for (const std::int64_t now :
         {std::int64_t{INT32_MAX} - 60, std::int64_t{2214086400}, std::int64_t{4102444800} - 60}) {
        const auto [atTitle, played] = StatesOfALaunch(folder, now);
        EXPECT_EQ(atTitle.Find("scene")->ToString(), "Title") << now;
        EXPECT_GE(UserLevel(atTitle), level) << now;
        EXPECT_EQ(played.Find("scene")->ToString(), "Game") << now;
        EXPECT_EQ(played.Find("errors")->ToString(), "0") << now;
        EXPECT_GT(UserLevel(played), UserLevel(atTitle)) << now;
        level = UserLevel(played);
        // The log must hold the start time in full, not cut to 32 bits.
        EXPECT_THAT(ReadFile(folder.path() / "analytics.jsonl").value_or(""),
                    testing::HasSubstr(fmt::format(R"({{"time":{},"session":"start")", now)));
    }
}

}  // namespace
}  // namespace Tarvo
