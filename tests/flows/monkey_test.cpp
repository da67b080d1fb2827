/*
 * Plays the game with random input and checks after every step that nothing was logged as an error
 * and that no balance is negative. Each step does one action, runs up to 24 frames and builds the
 * draw list, so the drawing code is exercised too. All choices come from dice, which also seeds
 * the game's own generators, so that a seed repeats its run.
 */
#include <cstdint>

#include "engine/base/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawing.h"
#include "support/game_test.h"

namespace Tarvo {
namespace {

/// Does at random what a player can do to the game. A longer hunt sets TARVO_MONKEY_SEED and
/// TARVO_MONKEY_SECONDS; see tools/soak.sh.
class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    Vec2 AnyPoint() {
        return Vec2(driver.host().display().size()) * Vec2(dice.Value(), dice.Value());
    }

    void ClickAnyButton() {
        // Range leaves out its upper end, so the size is a valid bound, but an empty list has
        // nothing to pick.
        const auto buttons = ReachableButtons();
        if (!buttons.empty()) driver.Click(buttons[dice.Range(0, int(buttons.size()))].name);
    }

    void Drag() {
        driver.Press(AnyPoint());
        for (int moves = dice.Range(1, 5); moves > 0; --moves) driver.Move(AnyPoint());
        driver.Release();
    }

    void LeaveAndReturn() {
        driver.Background();
        // The time away is 0, 40,000 or 80,000, so both short and very long absences occur.
        driver.AdvanceClock(dice.Range(0, 3) * 40'000);
        driver.Foreground();
    }

    void Resize() {
        constexpr std::array SIZES{Vec2i(540, 960), Vec2i(540, 1200), Vec2i(1280, 720)};
        driver.host().display().Resize(SIZES[dice.Range(0, 3)]);
        driver.RunFrames();
    }

    void DoAnything() {
        // Out of 100 rolls, 45 tap, 15 drag, 25 click a button and 6 go back. Rolls of 91 and from
        // 95 up do nothing, as does a back roll on a bare title, and then only frames pass.
        const int roll = dice.Range(0, 100);
        if (roll < 45) return driver.Tap(AnyPoint());
        if (roll < 60) return Drag();
        if (roll < 85) return ClickAnyButton();
        // On a bare title the back key quits.
        if (roll < 91 && (OpenPanels().size() > 1 || Scenes::activeName() == "Game"))
            return driver.Back();
        if (roll == 92) return LeaveAndReturn();
        if (roll == 93) return Resize();
        if (roll == 94) driver.host().device().online = dice.Range(0, 3) > 0;
    }

    Random dice{static_cast<std::uint64_t>(TestSetting("TARVO_MONKEY_SEED", GetParam()))};
};

TEST_P(MonkeyTest, NothingBreaksAndSomethingAlwaysTakesInput) {
    Random::SeedAll(dice.Next());
    driver.Set("_COIN", dice.Range(0, 3000));
    WaitForButton("btnXX_Y");
    DrawList drawn;
    // By default this ends at frame 7200, or at the first failure, whose trace names the frame and
    // the open panels.
    while (driver.frame() < std::int64_t{60} * TestSetting("TARVO_MONKEY_SECONDS", 120) &&
           !HasFailure()) {
        SCOPED_TRACE(fmt::format("frame {}, {}", driver.frame(), fmt::join(OpenPanels(), " ")));
        DoAnything();
        driver.RunFrames(dice.Range(0, 25));
        Drawing::BuildList(drawn, driver.host().display().size());
        // A moment without buttons is normal during a transition, so one step in ten waits for
        // them to return instead of demanding them at once.
        if (dice.Range(0, 10) == 0)
            RunUntil([] { return !ReachableButtons().empty(); }, "any button");

        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        EXPECT_GE(GameData::instance().GetCoin(), 0);
        for (const auto type :
             {ProductItemType::bomb, ProductItemType::levelUp, ProductItemType::shuffle}) {
            EXPECT_GE(GameData::instance().GetItem(type), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Tarvo
