/*
 * Builds the looks of the items, with the effect component on one object and the pictures and
 * particles on another, so that the same code works at either scale. Most follow one pattern: a
 * sign plays a build-up clip, vanishes at its end, and an inactive burst object holds the
 * particles and sound for the moment after. Whatever is added to that burst object waits with it,
 * and needs no delay of its own. The shuffle has no such break and runs its sign and particles
 * together.
 */
#include "content/effects/item_effects.h"

#include "board/effects/vfx_particles.h"
#include "content/effects/effects.h"
#include "content/effects/particles.h"
#include "content/theme/palette.h"
#include "content/theme/world_builder.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/feedback/sound_play_single.h"

namespace Tarvo::ItemEffects {
namespace {

// The sign's sprite is renamed to this, so the clips need not know which picture they move.
constexpr char SIGN[] = "Sign";
/// How long the particles need once the build-up is over.
constexpr float AFTERMATH_SECONDS = 0.8F;

/// A sprite that `buildUp` moves as `SIGN` and that then gives way to `burst`, whose object is
/// returned for more to be added to it.
template <class Effect>
SceneObject& BuildUpAndBurst(SceneObject& root, SceneObject& stage, std::string_view sign,
                             AnimationClip buildUp, ParticleSettings burst) {
    const WorldBuilder layer = WorldBuilder(stage).Layer("Effect", WorldLayer::OVER_UNITS);
    layer.Sprite(sign).object().SetName(SIGN);

    auto& effect = root.Add<Effect>();
    // Smoke lives up to 0.7 seconds and the rising arrows end at 0.69, so both fit into the 0.8
    // after the build-up. For the bomb that makes 0.55 + 0.8 = 1.35.
    effect.duration = buildUp.length() + AFTERMATH_SECONDS;
    effect.anim =
        Animate(layer.object(), {buildUp.Activate(SIGN, {{0, true}, {buildUp.length(), false}})});
    effect.ps = Particles::Add(layer.object(), std::move(burst));
    // Inactive from the start, since the particles count their delays from activation and would
    // otherwise go off during the build-up.
    effect.ps->object().SetActive(false);
    return effect.ps->object();
}

// The object chosen sets the moment: on a burst the sound waits for the build-up to end, on a root
// it starts with the effect.
void SoundWhenActivated(SceneObject& object, std::string soundId) {
    auto& sound = object.Add<SoundPlaySingle>();
    sound.target = {"SFX", std::move(soundId)};
    sound.trigger = SoundPlaySingle::Trigger::OnActivated;
}

}  // namespace

// The sign drops in from 1.8 to 0.75 of its size by 0.14, then shakes, reddens and swells. Its
// last keys sit at the shared fuse length, which has to stay above 0.49, the latest of the fixed
// keys, to keep them in order.
void Bomb(SceneObject& root, SceneObject& stage) {
    constexpr float END = BOMB_FUSE_SECONDS;
    const auto fuse =
        AnimationClip("fuse")
            .Scale(SIGN, {{0, 1.8F},
                          {0.14F, 0.75F, Ease::InQuad},
                          {0.26F, 0.95F, Ease::OutQuad},
                          {0.36F, 0.8F},
                          {END, 1.25F, Ease::InQuad}})
            .Rotate(SIGN,
                    {{0.14F, 0}, {0.24F, 10}, {0.34F, -10}, {0.42F, 10}, {0.49F, -10}, {END, 0}})
            .Fade(SIGN, {{0, 0}, {0.08F, 1}})
            .Tint(SIGN, {{0.3F, Colors::WHITE}, {END, Palette::RED}});
    SceneObject& burst =
        BuildUpAndBurst<VfxBombExplode>(root, stage, "SkillBomb", fuse, Particles::Smoke(12));
    // Added to the burst and not to the stage, so these go off together with the smoke.
    Particles::Add(burst, Particles::Ring(4.2F, Palette::CREAM));
    Particles::Add(burst, Particles::Blast(2.5F));
    Particles::Add(burst, Particles::Streaks(14, 14));
    burst.Add<VfxBombExplode_Particle>();
    SoundWhenActivated(burst, "SFX_vfx_bomb_explode");
}

// Uses the bomb's fuse length, so both burst at the same moment when started together. The mark
// flashes red at 0.28 and again at the end. The burst is smaller and brings no sound of its own.
void BombOther(SceneObject& root, SceneObject& stage) {
    constexpr float END = BOMB_FUSE_SECONDS;
    const auto mark = AnimationClip("mark")
                          .Scale(SIGN, {{0, 1.5F}, {0.16F, 1, Ease::OutQuad}})
                          .Tint(SIGN, {{0.16F, Colors::WHITE},
                                       {0.28F, Palette::RED},
                                       {0.4F, Colors::WHITE},
                                       {END, Palette::RED}});
    SceneObject& burst =
        BuildUpAndBurst<VfxBombExplode>(root, stage, "crate_target", mark, Particles::Smoke(6));
    Particles::Add(burst, Particles::Blast(1.6F));
}

// The sign pops up to 0.8 cells, then dives back to 0 while shrinking to 0.3, so the burst seems
// to come out of the crate. The charge of 0.4 has to stay above the key at 0.28.
void LevelUp(SceneObject& root, SceneObject& stage) {
    constexpr float END = LEVEL_UP_CHARGE_SECONDS;
    const auto charge =
        AnimationClip("charge")
            .Scale(SIGN,
                   {{0, 0}, {0.16F, 0.9F, Ease::OutBack}, {0.28F, 0.9F}, {END, 0.3F, Ease::InQuad}})
            .MoveY(SIGN, {{0, 0.2F}, {0.22F, 0.8F, Ease::OutQuad}, {END, 0, Ease::InCubic}});
    SceneObject& burst = BuildUpAndBurst<VfxLevelUpExplode>(root, stage, "SkillLevelup", charge,
                                                            Particles::Rising(Palette::GREEN));
    Particles::Add(burst, Particles::Ring(2.8F, Palette::GREEN));
}

// The sign needs no switching off, as its scale ends at 0 after 0.75 seconds. Sparkles last until
// 0.1 + 0.55 = 0.65 at most, so 0.9 covers both.
void Shuffle(SceneObject& root, SceneObject& stage) {
    const WorldBuilder layer = WorldBuilder(stage).Layer("Effect", WorldLayer::OVER_UNITS);
    auto& effect = root.Add<VfxParticleBase>();
    effect.duration = 0.9F;
    effect.ps = Particles::Add(layer.object(), Particles::Sparkles(18, 13, 0.1F));
    Particles::Add(layer.object(), Particles::Ring(5, Palette::BLUE, 0.1F));
    layer.Sprite("SkillShake").object().SetName(SIGN);
    PlayWhileActive(
        layer.object(),
        AnimationClip("whirl")
            .Scale(SIGN,
                   {{0, 0}, {0.2F, 1.4F, Ease::OutBack}, {0.55F, 1.4F}, {0.75F, 0, Ease::InBack}})
            .Rotate(SIGN, {{0, 0}, {0.6F, -360, Ease::OutCubic}}));
    SoundWhenActivated(root, "SFX_shuffle");
}

}  // namespace Tarvo::ItemEffects
