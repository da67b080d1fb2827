/*
 * Puts together the effects that play among the crates and registers a builder for each under its
 * template path. A builder adds an effect component to the root it is given, hangs particle
 * systems below that root and stores handles to them in the component. Durations are picked by
 * hand to outlast the slowest particle, so a longer delay or lifetime may need a longer duration
 * too. The item effects come from functions shared with the overlay, for which the root doubles as
 * the stage.
 */
#include "board/effects/template_pool.h"
#include "board/effects/vfx_particles.h"
#include "content/effects/effects.h"
#include "content/effects/item_effects.h"
#include "content/effects/particles.h"
#include "content/theme/palette.h"
#include "content/theme/world_builder.h"
#include "scene/animation/animation_end_listener.h"

namespace Tarvo {
namespace {

/// A merge's effect is spawned as the pull begins, and bursts when the survivor pops.
constexpr float POP = 0.16F;

// One puff to each side. Dust lives 0.4 seconds at most, within the 0.5 of the effect.
void BuildDrop(SceneObject& root) {
    auto& effect = root.Add<VfxBlockDrop>();
    effect.duration = 0.5F;
    effect.ps = Particles::Add(root, Particles::Dust(-1));
    Particles::Add(root, Particles::Dust(1));
}

// Three strengths of burst are prepared side by side, each with a ring as its handle and the rest
// as children of that ring's object, so that switching the one object reaches the whole group.
// Confetti lasts longest, up to 0.16 + 0.8 = 0.96 seconds, and the duration is 1.06.
void BuildMerge(SceneObject& root) {
    auto& effect = root.Add<VfxBlockMerge>();
    effect.duration = POP + 0.9F;

    // The small burst serves as the general handle `ps` as well.
    effect.ps = effect.ps_s = Particles::Add(root, Particles::Ring(2, Colors::WHITE, POP));
    Particles::Add(effect.ps_s->object(), Particles::Sparkles(8, 4.5F, POP));

    effect.ps_m = Particles::Add(root, Particles::Ring(2.7F, Palette::YELLOW, POP));
    Particles::Add(effect.ps_m->object(), Particles::Stars(12, 6.5F, POP));

    effect.ps_b = Particles::Add(root, Particles::Ring(3.8F, Palette::ORANGE, POP));
    SceneObject& big = effect.ps_b->object();
    // Goes off 0.05 seconds after the orange ring, which makes a second, narrower wave inside it.
    Particles::Add(big, Particles::Ring(2.6F, Colors::WHITE, POP + 0.05F));
    Particles::Add(big, Particles::Streaks(12, 12, POP));
    Particles::Add(big, Particles::Stars(14, 8.5F, POP));
    Particles::Add(big, Particles::Confetti(20, POP));
}

// Coins live up to 0.8 seconds, which the duration of 0.9 covers.
void BuildCoinGet(SceneObject& root) {
    auto& effect = root.Add<VfxCoinGet>();
    effect.duration = 0.9F;
    Particles::Add(root, Particles::Ring(1.9F, Palette::YELLOW));
    Particles::Add(root, Particles::Sparkles(6, 4));
    effect.ps = Particles::Add(root, Particles::Coins(7));
}

// The rays and the chest are children of `Prize`, so its lift and scaling carry both while each
// turns on its own. The chest wiggles from 0.15 to 0.45 and has shrunk to nothing at 0.7.
void BuildChestGet(SceneObject& root) {
    auto& effect = root.Add<VfxChestGet>();
    const WorldBuilder prize = WorldBuilder(root).Layer("Prize", WorldLayer::OVER_UNITS);
    prize.Shape("rays", Palette::YELLOW, {}, Vec2(280));
    prize.Sprite("Crate_Chest");
    effect.ps = Particles::Add(root, Particles::Stars(12, 6));
    effect.anim = Animate(
        root,
        {AnimationClip("lift")
             .MoveY("Prize", {{0, 0}, {0.35F, 1.1F, Ease::OutCubic}})
             .Scale(
                 "Prize",
                 {{0, 0.9F}, {0.25F, 1.35F, Ease::OutBack}, {0.5F, 1.35F}, {0.7F, 0, Ease::InBack}})
             .Rotate("Prize/rays", {{0, 0}, {0.7F, -70}})
             .Rotate("Prize/Crate_Chest", {{0.15F, 0}, {0.25F, 9}, {0.35F, -9}, {0.45F, 0}})});
}

// Has no build-up, unlike `ItemEffects::LevelUp`, which uses the same component: the arrows start
// at once and are over by 0.24 + 0.45 = 0.69 seconds.
void BuildLevelUpTop(SceneObject& root) {
    auto& effect = root.Add<VfxLevelUpExplode>();
    effect.duration = 0.9F;
    effect.ps = Particles::Add(root, Particles::Rising(Palette::YELLOW));
    Particles::Add(root, Particles::Ring(2.4F, Palette::PURPLE));
}

// Fits a builder of two arguments to the template's one. The board already measures in cells, so
// the root can be the stage without any scaling. The pointer is captured by value and outlives
// this call.
Template::Builder OnBoard(void (*build)(SceneObject&, SceneObject&)) {
    return [build](SceneObject& root) { build(root, root); };
}

}  // namespace

// Has to run before the first of these paths is asked for.
void RegisterBoardEffects() {
    Template::Register(TemplatePool::TEMPLATE_VFX_UNIT_DROP, BuildDrop);
    Template::Register(TemplatePool::TEMPLATE_VFX_UNIT_MERGE, BuildMerge);
    Template::Register(TemplatePool::TEMPLATE_VFX_COIN_GET, BuildCoinGet);
    Template::Register(TemplatePool::TEMPLATE_VFX_CHEST_GET, BuildChestGet);
    Template::Register(TemplatePool::TEMPLATE_VFX_BOMB_EXPLODE, OnBoard(ItemEffects::Bomb));
    Template::Register(TemplatePool::TEMPLATE_VFX_BOMB_OTHER_EXPLODE,
                       OnBoard(ItemEffects::BombOther));
    Template::Register(TemplatePool::TEMPLATE_VFX_LEVEL_UP_EXPLODE, OnBoard(ItemEffects::LevelUp));
    Template::Register(TemplatePool::TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE, BuildLevelUpTop);
}

}  // namespace Tarvo
