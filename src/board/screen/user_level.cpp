/*
 * Trades a full charge for a user level and its reward. A click raises the level at once and
 * queues the dialog, whose kind depends on the level. A block chosen in the even dialog enters the
 * board through OnClose_PanelLevelUp, and either dialog may lead to a review request once it has
 * closed.
 */
#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/numbers/math_util.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"

namespace Tarvo {

bool PanelGame::CanLevelUp() const {
    return GameData::instance().IsFullChargedUserLevel();
}

void PanelGame::OnClick_LevelUp() {
    if (!CanOpenPanel() || !CanLevelUp()) return;
    ReportButton(AnalyticHelper::InGameActions::levelup);
    touch_.canceled = true;
    // Hidden at once, without waiting for the next refresh of the tutorial state.
    widLevelUp->SetActive(false);

    GameData::instance().IncrUserLevel(condLevelUpMergeCount);
    // The new level is captured by value, so the dialog shows the level this click reached even if
    // it has to wait in the queue.
    AddPanelQueue(
        [this, level = GameData::instance().GetUserLevel()] { return OpenLevelUp(level); });
}

/// An even level offers a large block, an odd one a prize.
PanelGame::Panel PanelGame::OpenLevelUp(int userLevel) {
    DismissLevelUpTutorial();
    Panel dialog;
    // Level 4 offers a block, level 5 a prize. The block's level is worked out from the goal in
    // force when the dialog opens, not when the button was clicked.
    if (userLevel % 2 == 0) {
        dialog = dialogs->OpenLevelUpEven(userLevel, RewardBlockLevel(goal_, unitLevels_));
        if (dialog) dialog->onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelLevelUp));
    } else {
        const int prize = MathUtil::RandomChoice(Constants::LEVELUP_REWARD_WEIGHTS,
                                                 Constants::LEVELUP_REWARD_WEIGHT_SUM);
        // The drawn index is used directly on the rewards, so weights and rewards must have the
        // same order and length. An index out of range makes at() throw.
        dialog = dialogs->OpenLevelUpOdd(userLevel, Constants::LEVELUP_REWARDS.at(prize));
    }
    if (dialog) dialog->onClosed.AddOnce({this, &PanelGame::OnClosed_PanelLevelUp});
    return dialog;
}

/// The reward block takes the place of the falling unit, which comes next. When nothing is falling,
/// or there is no room, the reward comes next itself.
void PanelGame::OnClose_PanelLevelUp(int level) {
    // Level 0 stands for no block, and the board stays untouched.
    if (level == 0) return;
    const Unit current = model_->currUnit;
    // A falling unit recorded in row 1 is room enough by itself, because discarding it frees its
    // cell.
    const bool hasRoom = current && (current->y() == 1 || !model_->GetEmptyCols(false).empty());
    if (!hasRoom) {
        env->ShowNextUnit(AddNextUnit({UnitType::Block, level}));
        if (!isDead_) SaveGameStatus();
        return;
    }

    // Type and level are read before Discard returns the unit to its pool. The free column is
    // looked up only afterwards, so that the vacated cell counts as empty.
    AddNextUnit({current->type(), current->level()});
    Discard(*current);
    const int col = model_->GetEmptyCol(model_->lastCol, false);
    Serve(*SpawnUnit(UnitType::Block, level, col, 0, false), true);
    model_->ReorderUnits(model_->currUnit, true);
}

void PanelGame::OnClosed_PanelLevelUp() {
    if (GameData::instance().CanShowReview(AnalyticHelper::ReviewLocations::levelup)) {
        dialogs->Open(PanelType::REVIEW);
    }
}

}  // namespace Tarvo
