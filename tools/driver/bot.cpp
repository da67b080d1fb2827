#include "driver/bot.h"

#include <array>

#include "board/model/game_model.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "driver/bot_strategy.h"
#include "driver/driver.h"
#include "driver/on_screen.h"

namespace Tarvo::Bot {
namespace {

constexpr int FRAMES_PER_LOOK = 12;

/// A button that the bot presses at one look in `oneIn`.
struct Habit {
    std::string_view button;
    unsigned oneIn = 1;
};

/// The first that applies wins. Offers are taken only now and then, so that one that keeps failing
/// cannot hold the bot up, and most videos are watched to their end.
constexpr std::array HABITS = std::to_array<Habit>({
    {"btnAdClose", 24},
    {"btnShopTutorial"},
    {"btnLevelUpTutorial"},
    {"btnUseBomb"},
    {"btnUseLevelUp"},
    {"btnUseShuffle"},
    {"btnAd", 4},
    {"btnCoin", 3},
    {"btnResume"},
    {"btnGX_Y"},
    {"btnXX_Y"},
    {"btnPlay"},
    {"btnNext"},
    {"btnCoinOnly"},
    {"btnClaimFree"},
    {"btnNo"},
    {"btnClose"},
    {"Backdrop"},
});

/// True at one frame in `oneIn`, without a pattern that the game's own rhythm could lock on to.
bool Whim(const Driver& driver, unsigned oneIn) {
    const auto mixed = static_cast<std::uint64_t>(driver.frame()) * 0x9E3779B97F4A7C15;
    return (mixed >> 40) % oneIn == 0;
}

void AnswerDialogs(Driver& driver) {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    for (const Habit& habit : HABITS) {
        if (IsListed(buttons, habit.button) && Whim(driver, habit.oneIn)) {
            return driver.Click(habit.button);
        }
    }
    driver.RunFrames();
}

/// Claims a user level, or reaches for an item when the stacks are high.
bool PressedButton(Driver& driver, const PanelGame& game) {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    const bool wantsItem = game.model()->isDanger && game.CanUseItem() && Whim(driver, 2);
    const char* item = Whim(driver, 3) ? "btnUse#2" : Whim(driver, 5) ? "btnBuy" : "btnUse";
    for (const std::string_view name : {"btnLevelUp", wantsItem ? item : ""}) {
        if (!IsListed(buttons, name)) continue;
        driver.Click(name);
        return true;
    }
    return false;
}

void DropBlock(Driver& driver, const PanelGame& game) {
    const GameModel& model = *game.model();
    const UnitBase& falling = *model.currUnit;
    std::vector<UnitData> resting;
    for (const Ref<UnitBase>& unit : model.units) {
        if (unit != model.currUnit) resting.push_back(unit->ToUnitData());
    }
    const BoardSize size = game.boardSize();
    const int leftmost = game.DirectMoveSimulate(falling, 0);
    const int rightmost = game.DirectMoveSimulate(falling, size.cols - 1);
    driver.TapCell(BestColumn(resting, falling.level(), leftmost, rightmost, size), size.rows / 2);
}

}  // namespace

void Step(Driver& driver) {
    if (driver.frame() % FRAMES_PER_LOOK != 0) return driver.RunFrames();
    if (!CanSteer()) return AnswerDialogs(driver);
    const PanelGame& game = *GameScreen();
    if (!PressedButton(driver, game)) DropBlock(driver, game);
}

}  // namespace Tarvo::Bot
