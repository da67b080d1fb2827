#pragma once

#include "board/model/game_model.h"
#include "board/rules/game_status.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/text/strings.h"
#include "support/game_test.h"

namespace Tarvo {

/// The whole game, played from a board that the test sets up.
class BoardTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// As a player who has seen the tutorial and both pointers, and whose first stage asks for
    /// level 8. Returns before the board is built.
    void LoadText(const std::string& status) {
        if (driver.frame() == 0) {
            GoToTitle();
            for (const char* flag : {"tutorial_show", "SHOP", "LEVEL_UP"})
                data().SetTutorialFlag(flag);
            data().SetLastClearedGoal(7);
        }
        driver.Load(status);
    }

    /// Starts stage 1 with these resting units and this queue, whose head is served first.
    void Load(std::string_view units, std::string_view queue) {
        LoadText(fmt::format("style?|1|8|0|1|0||{}||{}|1|0", units, queue));
        WaitUntilSteerable();
    }

    void WaitUntilSteerable() { RunUntil(CanSteer, "a block to steer"); }

    /// Drops the falling block into that column, and waits for the next.
    void Drop(int col) {
        driver.TapCell(col, 3);
        WaitUntilSteerable();
    }

    static GameData& data() { return GameData::instance(); }
    static PanelGame& game() { return *GameScreen(); }
    static UnitBase& falling() { return *game().model()->currUnit; }
    static GameStatus Saved() { return ParseGameStatus(GameData::GetGameData(), {}); }

    /// The resting units as they are saved, from the bottom row up and from the left.
    static std::string Resting() {
        return Strings::Split(ToText({.units = Saved().units}), "|").at(7);
    }
};

}  // namespace Tarvo
