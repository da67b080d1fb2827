/*
 * Builds the showpieces of reward popups: a coin total with flying coins, a prize with rays, a
 * confetti shower and the popup's own frame. The coin burst joins two places: the particles live
 * under the total at the top of the screen, while their starting point is an object in the popup.
 * A component re-aims the emitter between the two on late frames, and the burst control holds both
 * the particle system and the suction that drives it.
 */
#include "content/widgets/prizes.h"

#include <cmath>

#include "board/effects/particle_burst_control.h"
#include "board/effects/particle_sound_emittor.h"
#include "board/effects/vacuum_particles.h"
#include "content/theme/motions.h"
#include "core/numbers/numeric_extension.h"
#include "engine/animation/animation.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/particles/particle_system.h"
#include "engine/widgets/effect_widget.h"
#include "ui/feedback/sound_play_ui.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {
namespace {

/// Coins are drawn in along the emitter's z axis. This stretches that axis and leans it a little,
/// so that their birthplace lies over `source` on a screen of any height while they stay round.
class LeanTowards final : public Component {
public:
    // Much longer than a screen, so that the axis needs only a slight lean to reach the source.
    static constexpr float AXIS_LENGTH = 10000;

    Ref<Transform> source;

private:
    void OnLateFrame() override {
        // Both points are taken in the parent's space, because the source hangs under another
        // object. An offset of (600, -800) gives a lean of (0.06, -0.08), and the z part, sqrt(1 -
        // 0.01), makes a unit vector of it. A point 10000 along that axis then lies at the offset
        // again. The offset must stay shorter than AXIS_LENGTH, or the root would be of a negative
        // number.
        const Vec2 offset = Vec2(transform().parent()->ToLocal(source->position())) -
                            Vec2(transform().localPosition());
        const Vec2 lean = offset / AXIS_LENGTH;
        transform().SetLocalRotation(
            Quat(Vec3(0, 0, 1), Vec3(lean, std::sqrt(1 - glm::dot(lean, lean)))));
    }
};

SpritePtr UiSprite(std::string_view name) {
    return Atlas::Get("ui").Find(name);
}

/// An object whose particles, measured in design units, are drawn among the panel's widgets.
SceneObject& AddEffect(const Builder& parent, std::string name, Vec2 at) {
    SceneObject& layer = parent.object().AddChild(std::move(name), {at, 0});
    layer.Add<EffectWidget>();
    return layer;
}

ParticleBurstControl& AddFlyingCoins(SceneObject& layer, Transform& source) {
    SceneObject& emitter = layer.AddChild("Coins");
    auto& vacuum = emitter.Add<VacuumParticles>();
    // Neither the suction nor the particle system starts by itself; both are handed to the burst
    // control below.
    vacuum.autoPlay = false;
    vacuum.suctionVel = 12;
    vacuum.shapeRad = 120;
    vacuum.sinFrequency = {3, 5};
    vacuum.sinMultiplier = {26, 12};
    // Stretches only z, so that shapeZ comes out as AXIS_LENGTH: a shapeZ of 20 would need a scale
    // of 500. With x and y left at 1 the coins keep their shape.
    emitter.transform().SetLocalScale({1, 1, LeanTowards::AXIS_LENGTH / vacuum.shapeZ});
    emitter.Add<LeanTowards>().source = source;

    auto& coins = emitter.Add<ParticleSystem>();
    coins.settings.playAutomatically = false;
    coins.settings.maxParticles = 40;
    coins.settings.shape.thickness = 5;
    coins.settings.sprites = {UiSprite("coin")};
    coins.settings.size = {52, 72};
    coins.settings.spin = {-200, 200};
    coins.settings.sizeOverLife = {{0, 0}, {0.16F, 1, Ease::OutBack}};

    auto& sounds = emitter.Add<ParticleSoundEmittor>();
    sounds.birthSound = "SFX_get_coin";
    sounds.deathSound = "SFX_coin_tick";

    auto& burst = emitter.Add<ParticleBurstControl>();
    burst.ps = coins;
    burst.vp = vacuum;
    return burst;
}

}  // namespace

// The source is a child of the popup and the total is pinned to the screen, so their distance
// depends on the screen's height. That is why the source is passed on as a transform and not as a
// fixed offset.
WidgetCoinBurst& CoinBurst(const Popup& popup, Vec2 from) {
    const Builder corner = popup.screen().Pinned("CoinTotal", Pivot::Top, {-225, -56});
    const auto [icon, count] = corner.CoinPill({});
    auto& widget = corner.object().Add<WidgetCoinBurst>();
    widget.lblCoin = count;
    widget.SetFormatter([](int total) { return NumericExtension::FormatNumber(total); });
    // The total's icon jumps to 1.3 times its size and settles back within 0.14 seconds.
    widget.animCoin = icon.object().Add<Animation>().AddClip(
        AnimationClip("LAni_coin_pulse").Scale("", {{0, 1.3F}, {0.14F, 1, Ease::OutQuad}}));

    Transform& source = popup.object().AddChild("CoinSource", {from, 0}).transform();
    widget.coinBurst = AddFlyingCoins(AddEffect(corner, "Burst", {}), source);
    return widget;
}

// All measures follow from the side. With 220 the rays span 594, the icon bobs by 11, and the
// amount stands 132 below the centre in size 75, at most 330 wide.
CountParts Prize(const Builder& parent, Vec2 at, float side, std::string_view icon) {
    const Builder prize = parent.Group("Prize", at);
    // The rays are added first so that they lie behind the icon.
    prize.Rays({}, side * 2.7F);
    SpriteWidget& picture = prize.Icon(icon, {}, side);
    Motions::Bob(picture.object(), side * 0.05F);
    return {picture,
            prize.Line("", {0, -side * 0.6F}, TextStyles::Number(20 + side / 4), side * 1.5F)};
}

// The pieces sit on a child and the sound on the layer itself, so activating the returned layer
// sets off both. Unlike the coins, this system keeps its automatic start, and one burst at time 0
// releases all 60 pieces.
SceneObject& Confetti(const Builder& parent, Vec2 at, std::string sound) {
    SceneObject& layer = AddEffect(parent, "Confetti", at);
    ParticleSettings& confetti = layer.AddChild("Pieces").Add<ParticleSystem>().settings;
    confetti.bursts = {{.time = 0, .count = 60}};
    confetti.shape.radius = 60;
    confetti.sprites = {UiSprite("particle_confetti"), UiSprite("particle_star")};
    confetti.colors = {Palette::RED, Palette::YELLOW, Palette::GREEN, Palette::BLUE, Palette::PINK};
    confetti.lifetime = {1.3F, 2.2F};
    confetti.direction = {10, 170};
    confetti.speed = {400, 1050};
    confetti.size = {18, 34};
    confetti.rotation = {0, 360};
    confetti.spin = {-420, 420};
    confetti.gravity = 900;
    confetti.drag = 2.4F;
    confetti.alphaOverLife = {{0.7F, 1}, {1, 0}};

    auto& fanfare = layer.Add<SoundPlayUI>();
    fanfare.target = {"SFX", std::move(sound)};
    fanfare.trigger = SoundTrigger::OnActivated;
    return layer;
}

PrizePopup::PrizePopup(PanelBase& panel, std::string_view title, Tone tone) : Popup(panel) {
    // The shade covers the whole screen and not just the popup, and its depth is set to the one
    // for backdrops.
    screen().Cover(Palette::SHADE).depth = UIPanelController::BACKDROP_DEPTH_2D;
    Ribbon(title, {0, 410}, 560, tone);
}

}  // namespace Tarvo
