/*
 * Gives the kinds their level labels and their own ways to fall and resume, on top of the base's
 * Run, Drop and pause bookkeeping.
 */
#include "board/units/unit_kinds.h"

#include <cmath>

#include "board/model/game_model.h"
#include "board/units/block_look.h"
#include "engine/text/world_label.h"
#include "engine/tween/tweens.h"

namespace Tarvo {

void UnitBlock::UpdateLevel() {
    ShowBlockLevel(level(), *sprFace, sprShadow, *lblLevel);
}

void UnitBlock::ResumeTween() {
    if (isSpawned()) return RedoPausedFall();
    transform().SetLocalPosition(shootFrom());
    transform().SetLocalScale(tweenSpawnScale);
    // With the default timings the replay is 1 s of growing, then 5 s of creeping down a fifth of
    // a row. A pause during the replay resumes into the same sequence, so the saved time still
    // fits.
    const float creepTo = std::lerp(shootFrom().y, GetDropPosY(), tweenSpawnDropScale);
    const Tween grow = Tweens::Scale(transform(), 1, tweenSpawnDuration);
    const Tween creep = Tweens::LocalMoveY(transform(), creepTo, tweenSpawnDropDuration);
    Run(Tweens::Sequence(*this)
            .Append(grow.SetEase(tweenSpawnEase))
            .Append(creep.SetEase(tweenSpawnDropEase)),
        {this, [this] { FinishSpawn(); }});
    ContinuePausedMotion();
}

void UnitStraightFalling::DropTo(float pos, bool isSpawn) {
    if (isSpawn) AnnounceSpawned();
    RunToRest(Tweens::LocalMoveY(transform(), pos, tweenDropDuration).SetEase(tweenDropEase),
              {this, [this] { FinishFall(); }});
}

void UnitStraightFalling::ResumeTween() {
    // With another landing row the saved time no longer matches the distance, so the unit falls
    // from where it is with a full duration.
    const bool hasColumnChanged = model().GetBottom(x(), y(), hash(), isDraggable()) != bottom();
    hasColumnChanged ? Drop(false) : RedoPausedFall();
}

void UnitCoin::UpdateLevel() {
    lblLevel->text = "+" + std::to_string(level() + 2);
}

}  // namespace Tarvo
