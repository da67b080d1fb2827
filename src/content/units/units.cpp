/*
 * Registers one template builder per kind of unit, to be run with a root object. Each builder adds
 * the unit's component, sets its motion timings, nests the groups that hold the picture, lets a
 * kind-specific function draw into them, and finishes with the flash, the cover and the animation
 * clips. The kinds differ in that drawing function, while isDraggable() and type() settle the
 * remaining differences in the shared code.
 */
#include "content/units/units.h"

#include "board/effects/template_pool.h"
#include "board/units/unit_kinds.h"
#include "content/theme/motions.h"
#include "content/theme/sizes.h"
#include "content/theme/world_builder.h"
#include "content/units/unit_clips.h"
#include "scene/animation/animation_end_listener.h"

namespace Tarvo {
namespace {

// The time a draggable unit takes to drop, and the factor that turns tweenSpawnDropScale into
// seconds.
constexpr float SECONDS_PER_ROW = 1;
/// Prizes are not steered, and cover the whole way down in this time.
constexpr float PRIZE_FALL_SECONDS = 0.36F;

// Reads isDraggable() for the drop, so the unit must already be able to answer it when this runs.
// Draggable units fall at an even pace, while the others speed up on the way.
void SetMotions(UnitBase& unit) {
    unit.tweenInitialDropDuration = 0.55F;
    unit.tweenInitialDropEase = Ease::InQuad;

    unit.tweenSpawnScale = 0.4F;
    unit.tweenSpawnDuration = 0.18F;
    unit.tweenSpawnEase = Ease::OutBack;
    unit.tweenSpawnDropScale = 0.05F;
    // Derived from the scale so that the two stay in step: 0.05 of a row at 1 second per row gives
    // 0.05 seconds.
    unit.tweenSpawnDropDuration = unit.tweenSpawnDropScale * SECONDS_PER_ROW;
    unit.tweenSpawnDropEase = Ease::Linear;

    unit.tweenDropDuration = unit.isDraggable() ? SECONDS_PER_ROW : PRIZE_FALL_SECONDS;
    unit.tweenDropEase = unit.isDraggable() ? Ease::Linear : Ease::InQuad;
    unit.tweenMoveDuration = 0.11F;
    unit.tweenMoveEase = Ease::InQuad;

    unit.tweenMergeMoveDuration = unit.tweenMergeScaleDuration = 0.11F;
    unit.tweenMergeMoveEase = unit.tweenMergeScaleEase = Ease::InQuad;
    unit.tweenMergeScale = 0.7F;

    unit.tweenKillMoveDuration = unit.tweenKillScaleDuration = 0.14F;
    unit.tweenKillMoveEase = unit.tweenKillScaleEase = Ease::InQuad;
    unit.tweenKillScale = 0.01F;
}

/// Builds what all kinds share, with `addLook` to draw what the unit is.
template <class Kind>
void BuildUnit(SceneObject& root, void (*addLook)(Kind&, const WorldBuilder&)) {
    auto& unit = root.Add<Kind>();
    SetMotions(unit);
    unit.sortingGroup = root.Add<SortingGroup>();

    const WorldBuilder cell(root);
    // Body has its origin on the crate's floor, and Look moves back up by the same amount, so the
    // picture stays centred in the cell. Scaling or turning Body therefore happens about the floor
    // and not about the middle.
    const Vec2 toFloor{0, -Sizes::CRATE / 2};
    const WorldBuilder look = cell.Group("Body", toFloor).Group("Look", -toFloor);
    addLook(unit, look);

    const bool isRound = unit.type() == UnitType::Coin;
    // The flash hangs under Look, so it follows the same movements as the picture. A coin gets a
    // round flash of 104, and the other kinds a crate-shaped one of 112.
    SceneObject& flash =
        look.Sprite(isRound ? "circle" : "crate_flash", {}, Vec2(isRound ? 104 : 112)).object();
    flash.SetName("Flash");
    flash.SetActive(false);

    // The cover hangs on the cell and not under Body, so it stays in place while the picture is
    // squashed or moved.
    unit.widCover = cell.Sprite("crate_target").object();
    Motions::Pulse(*unit.widCover, 0.07F, 0.35F);
    unit.widCover->SetActive(false);

    using namespace UnitClips;
    // Only the first clip depends on the kind: draggable units rest, and the others beckon.
    unit.anim = Animate(root, {unit.isDraggable() ? Rest() : Beckon(), Land(), Rebound(), Settle(),
                               Gather(), Pop()});
}

// Kind has to be named by the caller, because it cannot be deduced from a lambda. The lambda must
// capture nothing, or it would not convert to the function pointer.
template <class Kind>
void Register(const std::string& path, void (*addLook)(Kind&, const WorldBuilder&)) {
    // The pointer is captured by value, since the stored builder may run long after Register has
    // returned.
    Template::Register(path, [addLook](SceneObject& root) { BuildUnit(root, addLook); });
}

}  // namespace

void RegisterUnits() {
    using Look = const WorldBuilder&;
    // The block hands its shadow, face and number to the unit, so that they can be changed after
    // the build.
    Register<UnitBlock>(TemplatePool::TEMPLATE_UNIT_BLOCK, [](UnitBlock& block, Look look) {
        const auto [shadow, face, number] = look.Crate();
        block.sprShadow = shadow;
        block.sprFace = face;
        block.lblLevel = number;
    });
    Register<UnitCoin>(TemplatePool::TEMPLATE_UNIT_COIN,
                       [](UnitCoin& coin, Look look) { coin.lblLevel = look.Coin(); });
    Register<UnitChest>(TemplatePool::TEMPLATE_UNIT_CHEST,
                        [](UnitChest&, Look look) { look.Sprite("Crate_Chest"); });
    Register<UnitBomb>(TemplatePool::TEMPLATE_UNIT_BOMB,
                       [](UnitBomb&, Look look) { look.Sprite("Crate_Bomb"); });
    Register<UnitLevelUp>(TemplatePool::TEMPLATE_UNIT_LEVELUP,
                          [](UnitLevelUp&, Look look) { look.Sprite("Crate_LevelUp"); });
    Register<UnitLevelUpTop>(TemplatePool::TEMPLATE_UNIT_LEVELUPTOP,
                             [](UnitLevelUpTop&, Look look) { look.Sprite("Crate_LevelUpTop"); });
}

}  // namespace Tarvo
