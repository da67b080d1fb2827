/*
 * Carries out what hits do to units: coins and chests are collected, blocks are blown up or raised
 * by a level, and combos and chests queue new units. Units leave the board through Remove, whose
 * answer keeps one from being taken off twice. The bomb and level-up methods serve both a unit
 * that fell and an item aimed in the dialog; in the second case `item` is null and only the target
 * is dealt with.
 */
#include <algorithm>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/rules/merge_score.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/numbers/math_util.h"
#include "engine/base/log.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "ui/feedback/sound_util.h"
#include "ui/tweens/tween_util.h"

namespace Tarvo {
namespace {

constexpr const char* LEVEL_UP_SOUND = "SFX_vfx_mergeup_explode";

bool IsBlock(const Ref<UnitBase>& unit) {
    return unit && unit->type() == UnitType::Block;
}

void WarnOfNoTarget(std::string_view action, const Ref<UnitBase>& target) {
    Log::Warning("[FAILED] {}():: `{}` is NULL or `target.type != UnitType.Block`", action,
                 target ? target->ToString() : "");
}

}  // namespace

// Being in the model's list is what counts, not being visible. A removed unit can still be moving
// or playing its end, so callbacks that run late ask here first.
bool PanelGame::IsOnBoard(UnitBase& unit) const {
    return ListExtension::Has(model_->units, Unit(unit));
}

/// Takes the unit off the board, to be released when it stands still. False if it is off already.
bool PanelGame::Remove(UnitBase& unit) {
    // The number of erased entries tells whether the unit was there, so a second removal neither
    // vacates a cell nor lists the unit for release again.
    if (std::erase(model_->units, Unit(unit)) == 0) return false;
    Vacate(unit);
    model_->removedUnits.push_back(unit);
    return true;
}

// Null is let through, as for the missing item of an aimed bomb. The unit's own ending starts only
// in the call that really took it off the board, so a repeated call changes nothing.
PanelGame::Unit PanelGame::KillUnit(Unit unit, float delay) {
    // One that is being absorbed keeps its motion, for whose end the survivor waits.
    if (unit && Remove(*unit) && !ListExtension::Has(absorbedUnits_, unit)) unit->Kill(delay, {});
    return unit;
}

void PanelGame::Collect(const Unit& found) {
    if (found && found->type() == UnitType::Coin) HitCoin(*found);
    if (found && found->type() == UnitType::Chest) HitChest(*found);
}

void PanelGame::HitCoin(UnitBase& coin) {
    // This makes the payment happen once: KillUnit below takes the coin off the board, and a
    // second hit stops here.
    if (!IsOnBoard(coin)) return;
    // A busy coin is logged but still paid. If it was on its way into another coin, that merge
    // adds nothing for it, because on arrival it is found to be off the board already.
    if (coin.isDirty() || coin.isMoving()) {
        Log::Warning(" ???? HitCoin({}[{}:{}])", coin.ToString(), NameOf(coin.type()),
                     coin.level());
    }
    GameData::instance().IncrItem(ProductItemType::coin, CoinValue(coin.level()));
    SoundUtil::PlaySFX("SFX_get_coin");
    env->SpawnVfxEffect(VfxEffectType::Coin, coin.transform().localPosition());
    KillUnit(coin, 0);
}

void PanelGame::HitChest(UnitBase& chest) {
    if (!IsOnBoard(chest)) return;
    env->StartChestTime(false);
    SoundUtil::PlaySFX("SFX_get_chest");
    env->SpawnVfxEffect(VfxEffectType::Chest, chest.transform().localPosition());
    // The reward is not drawn here but when the queue gets to the opener, so the rest of the turn
    // or other dialogs may come in between.
    TweenUtil::DelayCall(env->tweenChestDelay,
                         {this, [this] { AddPanelQueue([this] { return OpenChest(); }); }});
    KillUnit(chest, 0);
}

// The drawn index picks from CHESTS, so CHEST_WEIGHTS has to keep the same order. The reward is
// credited before the dialog opens, and the player has it even if the dialog does not come up.
PanelGame::Panel PanelGame::OpenChest() {
    const ChestProduct reward = Constants::CHESTS.at(
        MathUtil::RandomChoice(Constants::CHEST_WEIGHTS, Constants::CHEST_WEIGHT_SUM));
    GameData::instance().IncrItem(reward.type, reward.amount, true);
    return dialogs->OpenRewardChest(reward);
}

/// A bomb on a block also takes every other resting block of its level.
void PanelGame::ForceKill(Unit item, Unit target) {
    // A fallen bomb gets here when it has a neighbor at its side but nothing below: it goes off on
    // its own and takes nothing with it.
    if (!target) {
        WarnOfNoTarget("ForceKill", target);
        SoundUtil::PlaySFX("SFX_vfx_bomb_explode");
        if (item) ShowOverlayEffect(VfxUIEffectType::Bomb, item);
    } else if (!IsBlock(target)) {
        BlowUp(target, VfxUIEffectType::Bomb);
    } else {
        // The target goes in by hand, so it is hit even while moving; the others must be at rest.
        // With a target of level 3 and two more resting blocks of level 3, three blocks go. They
        // are gathered before the first one is removed, since removal changes the model's units.
        Units blasted{target};
        std::ranges::copy_if(model_->UnitsOnGrid(), std::back_inserter(blasted),
                             [&](const Unit& unit) {
                                 return unit != target && IsBlock(unit) &&
                                        unit->level() == target->level() && !unit->isMoving();
                             });
        for (const Unit& block : blasted) {
            BlowUp(block, block == target ? VfxUIEffectType::Bomb : VfxUIEffectType::BombOther);
        }
        SaveGameStatus_ItemBomb(blasted);
    }
    KillUnit(item, 0);
}

// The block leaves the model at once. The delay only holds back its own ending, so that the effect
// has time to show.
void PanelGame::BlowUp(const Unit& unit, VfxUIEffectType effect) {
    ShowOverlayEffect(effect, unit);
    KillUnit(unit, env->tweenBombDelay);
}

void PanelGame::ForceLevelUp(Unit item, Unit target, VfxEffectType effect) {
    const bool hasTarget = IsBlock(target);
    if (!hasTarget) WarnOfNoTarget("ForceLevelUp", target);
    SoundUtil::PlaySFX(LEVEL_UP_SOUND);

    // Without a block to raise, the effect falls back on the item's place. If there is no item
    // either, no effect is shown, but the sound has been played.
    const Unit pointedAt = hasTarget ? target : item;
    if (effect == VfxEffectType::LevelUp) {
        if (pointedAt) ShowOverlayEffect(VfxUIEffectType::LevelUp, pointedAt);
    } else if (item) {
        env->SpawnVfxEffect(effect, item->transform().localPosition());
    }
    if (hasTarget) RaiseBlock(target);
    KillUnit(item, 0);
}

// The block is dirty until the animation calls back, which keeps it out of CheckHit meanwhile. The
// award comes before the level rises, so a block going from 4 to 5 is scored as a 4.
void PanelGame::RaiseBlock(Unit block) {
    env->PlayAnim_Merge();
    block->SetDirty(true);
    AwardMerge(*block, 1);
    const Action raise(this, [this, block] {
        block->SetDirty(false);
        Grow(*block, 1);
        CelebrateMerge(*block);
    });
    block->PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, raise, env->tweenLevelUpTopDelay);
    SaveGameStatus_ItemLevelUp(block);
}

// A null target stands for an effect that belongs to no unit, such as the shuffle or the full
// board.
void PanelGame::ShowOverlayEffect(VfxUIEffectType effect, const Unit& target, Action onFinished) {
    env->SpawnVfxUIEffect(effect, *pivotComboMessage, target ? &target->transform() : nullptr,
                          std::move(onFinished));
}

/// A combo pays a coin worth its count, and a long one a level-up ahead of that.
void PanelGame::OnCombo(int amount) {
    env->SpawnComboEffect(*pivotComboMessage);
    AddNextUnit({UnitType::Coin, amount});
    SoundUtil::PlaySFX("SFX_drop_coin");
    if (env->CanSpawnLevelUpTop()) AddNextUnit({UnitType::LevelUpTop, 1});
    SaveGameStatus();
}

void PanelGame::OnChest() {
    AddNextUnit({UnitType::Chest, 1});
    SoundUtil::PlaySFX("SFX_drop_chest");
    // HitChest starts the chest time again once this chest has been collected.
    env->StopChestTime();
    SaveGameStatus();
}

}  // namespace Tarvo
