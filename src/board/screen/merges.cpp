/*
 * Lets resting units act on their neighbors and carries out the merges. A pass goes through the
 * units by action id; each looks left, right and down, then absorbs, goes off as an item, is
 * lifted or collects. A merge is spread over time: the absorbed units travel to the survivor,
 * which is dirty and so left out of further passes until they arrive, and its level rises after
 * one more animation. A unit can leave the board in between, so the late steps check that it is
 * still there.
 */
#include <algorithm>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/rules/merge_order.h"
#include "board/rules/merge_score.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "storage/game/game_data.h"
#include "ui/feedback/sound_util.h"
#include "ui/feedback/vibration_control.h"

namespace Tarvo {
namespace {

constexpr int HEAVY_VIBRATION_COMBO = 3;
// Passed for coins, whose level is not bound to the goal.
constexpr int NO_LEVEL_LIMIT = -1;

MergeCandidate CandidateOf(const UnitBase& unit) {
    return {unit.ToUnitData(), unit.isMoving() || unit.isDirty()};
}

int ActionIdOf(const Ref<UnitBase>& unit) {
    return unit->actionId();
}

}  // namespace

/// Gives every resting unit its chance to act. Returns whether any did.
bool PanelGame::CheckHit() {
    Units units = model_->UnitsOnGrid();
    SortByActionId(units, ActionIdOf);
    // The first sorting is out of date only if some id was raised.
    if (CheckMerge(units)) SortByActionId(units, ActionIdOf);

    bool hasActed = false;
    for (const Unit& unit : units) {
        // The list was made before the pass, and units earlier in it may have removed this one or
        // made it busy, so both are checked afresh. One act does not end the pass: the units after
        // it still get their turn.
        if (IsOnBoard(*unit) && !CandidateOf(*unit).isBusy) hasActed |= CheckHitOne(*unit);
    }
    return hasActed;
}

/// Lets the blocks that can absorb several others go ahead of plain pairs.
bool PanelGame::CheckMerge(const Units& units) {
    // Candidates are compared with one picture of the board, taken before any id is raised.
    std::vector<MergeCandidate> board;
    for (const Unit& unit : units) board.push_back(CandidateOf(*unit));

    bool hasRaised = false;
    for (const Unit& unit : units) {
        if (!HasMergePriority(CandidateOf(*unit), board)) continue;
        // The bonus is added to the old id rather than replacing it, so the raised blocks keep
        // their order among themselves.
        unit->SetActionId(unit->actionId() + MERGE_PRIORITY_BONUS, true);
        hasRaised = true;
    }
    return hasRaised;
}

// The unit above is not looked at, because it finds this one as its lower neighbor when its own
// turn comes.
bool PanelGame::CheckHitOne(UnitBase& unit) {
    const Unit below = GetUnitBottom(unit);
    Units neighbors{GetUnitLeft(unit), GetUnitRight(unit), below};
    std::erase(neighbors, nullptr);
    if (neighbors.empty()) return false;

    const UnitType type = unit.type();
    const auto canAbsorb = type == UnitType::Coin ? CanMergeCoin : CanMerge;
    Units absorbed;
    std::ranges::copy_if(neighbors, std::back_inserter(absorbed), [&](const Unit& neighbor) {
        return canAbsorb(CandidateOf(unit), CandidateOf(*neighbor));
    });
    const bool merges = !absorbed.empty();
    const bool isItem = type == UnitType::Bomb || type == UnitType::LevelUp;
    // This item works from below: it raises the block that comes to stand on it, while a bomb or a
    // plain level-up acts on what lies under it.
    const bool isLifted = type == UnitType::Block && below && below->type() == UnitType::LevelUpTop;
    const bool collects = !unit.isCoinOrChest() && below && below->isCoinOrChest();
    const bool acts = merges || isItem || isLifted || collects;

    // Other units act in the same pass, but only the one just dropped sets off these animations.
    if (currDroppedUnit_.get() == &unit) {
        if (merges) env->PlayAnim_Merge();
        if (!acts) env->PlayAnim_DropOnly();
    }
    if (merges) type == UnitType::Coin ? MergeCoins(absorbed, unit) : MergeBlocks(absorbed, unit);
    if (type == UnitType::Bomb) ForceKill(unit, below);
    if (type == UnitType::LevelUp) ForceLevelUp(unit, below, VfxEffectType::LevelUp);
    // The roles are swapped against the line above: the item is the lower unit and this block the
    // target. A block that merges leaves the item lying for a later pass.
    if (isLifted && !merges) ForceLevelUp(below, unit, VfxEffectType::LevelUpTop);
    if (collects) Collect(below);
    return acts;
}

PanelGame::Unit PanelGame::GetUnitLeft(const UnitBase& unit) const {
    return model_->GetUnit(unit.x() - 1, unit.y());
}

PanelGame::Unit PanelGame::GetUnitRight(const UnitBase& unit) const {
    return model_->GetUnit(unit.x() + 1, unit.y());
}

PanelGame::Unit PanelGame::GetUnitBottom(const UnitBase& unit) const {
    return model_->GetUnit(unit.x(), unit.y() + 1);
}

void PanelGame::MergeBlocks(const Units& absorbed, Unit survivor) {
    // Each absorbed block is worth one level: a block of level 4 that absorbs two rises by 2 to
    // level 6, unless the goal stops it earlier. An empty list still counts as one.
    const int count = std::max(1, static_cast<int>(absorbed.size()));
    survivor->SetDirty(true);
    AwardMerge(*survivor, count);

    const Callback<bool> grow(this, [this, survivor, count](bool) { PlayGrowth(survivor, count); });
    // Only the last block carries the callback, so the survivor grows once however many it
    // absorbs. Whether that block was still on the board when it arrived makes no difference here.
    for (const Unit& unit : absorbed) {
        MergeTo(unit, survivor->transform().localPosition(),
                unit == absorbed.back() ? grow : nullptr);
    }
    if (absorbed.empty()) grow(true);
    CelebrateMerge(*survivor);
}

/// A coin may be collected while it merges, and each is paid once: a collected one adds nothing to
/// the survivor, and what arrives at a collected survivor goes straight to the player.
void PanelGame::MergeCoins(const Units& absorbed, Unit survivor) {
    survivor->SetDirty(true);
    // The sum is shared because the coins arrive after this method has returned, and each callback
    // adds to it.
    const auto amount = std::make_shared<int>(0);
    for (const Unit& coin : absorbed) {
        const int value = CoinValue(coin->level());
        const bool isLast = coin == absorbed.back();
        const Callback<bool> arrive(this, [this, survivor, amount, value, isLast](bool isIntact) {
            if (isIntact) *amount += value;
            // The last coin settles the sum, so the others must have arrived by then. With coins
            // worth 2 and 3, the survivor grows by 5, or by 3 if the first was collected on the
            // way.
            if (!isLast) return;
            if (IsOnBoard(*survivor)) return PlayGrowth(survivor, *amount);
            GameData::instance().IncrItem(ProductItemType::coin, *amount);
        });
        MergeTo(coin, survivor->transform().localPosition(), arrive);
    }
    // No award goes with it: merged coins bring neither score nor combo.
    CelebrateMerge(*survivor);
}

/// `onMerged` learns whether the unit was still on the board when it arrived.
PanelGame::Unit PanelGame::MergeTo(Unit unit, Vec3 position, Callback<bool> onMerged) {
    // The unit stays on the board while it travels, so it can still be collected. This list keeps
    // KillUnit from cutting its motion short, without which the callback would not come.
    absorbedUnits_.push_back(unit);
    const Action arrive(this, [this, unit, onMerged = std::move(onMerged)] {
        std::erase(absorbedUnits_, unit);
        // Remove returns false if the unit was taken off on the way, and that is what `onMerged`
        // is told.
        onMerged(Remove(*unit));
    });
    unit->MergeTo(position, arrive);
    return unit;
}

// The dirty mark goes before the animation, but the level rises only when it ends. Grow checks the
// board again because the unit may have been collected by then.
void PanelGame::PlayGrowth(Unit unit, int amount) {
    if (!IsOnBoard(*unit)) return;
    unit->SetDirty(false);
    unit->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT,
                   {this, [this, unit, amount] { Grow(*unit, amount); }});
}

void PanelGame::Grow(UnitBase& unit, int amount) {
    if (!IsOnBoard(unit)) return;
    const bool isBlock = unit.type() == UnitType::Block;
    unit.IncrLevel(amount, isBlock ? goal_ : NO_LEVEL_LIMIT);
    if (isBlock) {
        // Once this reaches the goal, items and dialogs opened by the player are refused.
        levelMax_ = std::max(levelMax_, unit.level());
        GameData::instance().AddEarnedUnit(unit.level());
    }
    unit.PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW);
}

/// Adds progress, score and combo for a block that is about to rise by `count` levels.
void PanelGame::AwardMerge(UnitBase& block, int count) {
    // Worked out from the level before the rise and the combo before this merge is counted.
    const int score = MergeScore(block.level(), count, env->GetCombo());
    GameData::instance().IncrUserLevelProgress(count);
    GameData::instance().IncrScore(score);
    env->SpawnScoreEffect(*pivotComboMessage, score, block.transform());

    // The combo goes up once for each level gained, so absorbing three blocks counts three times.
    for (int i = 0; i < count; ++i) env->IncrCombo();
    if (env->GetCombo() > 1)
        env->SpawnComboTextEffect(*pivotComboMessage, env->GetCombo(), block.transform());
}

/// The unit also takes a fresh action id, so it acts first in the next pass.
void PanelGame::CelebrateMerge(UnitBase& unit) {
    env->SpawnVfxEffect(VfxEffectType::Merge, unit.transform().localPosition());
    SoundUtil::PlaySFX(env->GetComboSFX());
    // A combo of 2 still gives the medium vibration; from 3 on it is heavy.
    VibrationControl::Vibrate(env->GetCombo() < HEAVY_VIBRATION_COMBO ? VibrationStyle::MEDIUM
                                                                      : VibrationStyle::HEAVY);
    model_->ReorderUnits(unit, false);
}

}  // namespace Tarvo
