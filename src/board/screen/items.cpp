/*
 * Takes an item from the press of its button to the end of its effect. The model enters item mode,
 * and when the dialog queue has run empty the aiming dialog opens; its closing spends the item and
 * applies it to the target. The turn that follows ends in EndItemTurn, which leaves item mode and
 * either lets the falling unit go on or ends the run or the stage. Where the item can't be used,
 * RefuseItem leaves item mode without spending it.
 */
#include <array>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/collections/list_extension.h"
#include "engine/tween/tweens.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"
#include "ui/localization/localization_pack.h"

namespace Tarvo {
namespace {

constexpr int CANNOT_USE_TOAST = 1;

}  // namespace

bool PanelGame::CanUseItem() const {
    return canUseItem_ && CanInteractionTopLine();
}

void PanelGame::OnUseItem(ProductItemType type) {
    if (!CanUseItem()) return;
    model_->EnterItemMode(type);
    // The aiming dialog is not opened directly: dialogs that are already queued go first, and the
    // emptied queue calls CheckItemMode.
    CheckPanelQueue();
}

/// Lets the player aim the chosen item, once no other dialog is waiting.
void PanelGame::CheckItemMode() {
    // These cases return without leaving item mode, so a later call can still open the dialog. The
    // conditions on the next line call the item off instead.
    if (!model_ || !model_->isItemMode || !model_->currUnit || !isTopPanel()) return;
    if (!isReady_ || isClear_ || levelMax_ >= goal_ || waitNextStage_) return RefuseItem();

    if (!model_->CanUseItem(model_->currItemType)) {
        // One toast at a time: while it is still up, another refusal adds none.
        if (!navigationController->HasToastMessage(CANNOT_USE_TOAST)) {
            navigationController->ShowToastMessage(LocalizationPack::Get("@itemuse.cannot.toast"),
                                                   "UI/WidgetFeedbackItem", CANNOT_USE_TOAST);
        }
        return RefuseItem();
    }

    ResetTouch();
    env->ToggleTouchCells(true);
    env->ClearVfxGroup(GameEnvironment::ITEM_VFX_GROUP);
    const Panel dialog = dialogs->OpenItemUse(*model_);
    // If the dialog does not open, nothing would ever close it and item mode would stay on, so
    // this counts as a refusal.
    dialog ? dialog->onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelItemUse)) : RefuseItem();
}

void PanelGame::RefuseItem() {
    // A refusal can come before a unit was set aside, so that is made up for before item mode
    // ends.
    if (!model_->keepedUnit) model_->SetKeepedUnit();
    model_->ExitItemMode(true, true);
    env->ToggleTouchCells(false);
}

void PanelGame::OnClose_PanelItemUse(Unit target) {
    const ProductItemType type = model_->currItemType;
    // The stock is checked again before anything is spent. An empty target calls off any item,
    // even a shuffle, which does not use the target otherwise.
    if (!target || !GameData::instance().HasItem(type)) return RefuseItem();

    env->ToggleTouchCells(false);
    GameData::instance().UseItem(type);
    AnalyticHelper::ReportUse(ProductInfo{.type = type, .amount = 1, .price = {}});
    if (type == ProductItemType::shuffle) DoShuffle();
    if (type == ProductItemType::levelUp) ForceLevelUp(nullptr, target, VfxEffectType::LevelUp);
    if (type == ProductItemType::bomb) ForceKill(nullptr, target);
    CheckItemUse();
}

/// Swaps the resting blocks in random pairs. Of an odd number, one stays.
void PanelGame::DoShuffle() {
    Units blocks = model_->units;
    std::erase_if(blocks, [this](const Unit& unit) {
        return unit->type() != UnitType::Block || unit->level() <= 0 || unit == model_->currUnit;
    });
    ListExtension::Shuffle(blocks);
    std::array<Units, 2> sides;
    // Neighbors in the shuffled list land on opposite sides. Of 5 blocks, numbers 0, 2 and 4 go to
    // the first side and 1 and 3 to the second. The loop below runs over the second, so two pairs
    // swap and one block stays.
    for (std::size_t i = 0; i < blocks.size(); ++i) sides[i % 2].push_back(blocks[i]);
    for (Units& side : sides) ListExtension::Shuffle(side);

    isWaitItemAction_ = true;
    tweenShuffle_.Kill();
    tweenShuffle_ = Tweens::Sequence(*this);
    // The cell changes at once and only the picture travels, so the model holds the final
    // arrangement from the start.
    const auto send = [this](UnitBase& unit, const UnitData& cell, float delay) {
        MoveCell(unit, cell.x, cell.y);
        const Vec2 place{env->GetRealX(cell.x), env->GetRealY(cell.y)};
        tweenShuffle_.Insert(delay, Tweens::LocalMove(unit.transform(), place, tweenShuffleDuration)
                                        .SetEase(tweenShuffleEase));
    };
    for (std::size_t i = 0; i < sides[1].size(); ++i) {
        // Both cells are read before either block moves, or the second would be sent to the place
        // it already has.
        const UnitData first = sides[0][i]->ToUnitData();
        const UnitData second = sides[1][i]->ToUnitData();
        // Partners set off together, and each pair starts one delay step after the pair before it.
        send(*sides[0][i], second, tweenShuffleDelayIncr * float(i));
        send(*sides[1][i], first, tweenShuffleDelayIncr * float(i));
    }
    tweenShuffle_.OnComplete({this, [this] { isWaitItemAction_ = false; }});
    ShowOverlayEffect(VfxUIEffectType::Shuffle);
}

/// Unless the item has ended the run or the stage, the unit that was set aside falls on.
void PanelGame::EndItemTurn() {
    SaveGameStatus();
    const bool isFull = model_->CheckDead();
    const bool goesOn = !isFull && levelMax_ < goal_;
    model_->ExitItemMode(goesOn, false);
    // If the board is full and the goal is reached as well, the full board decides.
    if (!goesOn) return isFull ? OnBoardFull() : OnStageClear();

    model_->CalcActionIds();
    model_->ReorderUnits(model_->currUnit, true);
    if (const Unit unit = model_->currUnit) unit->SetGridPos(unit->x(), unit->y());
    CheckPanelQueue();
}

}  // namespace Tarvo
