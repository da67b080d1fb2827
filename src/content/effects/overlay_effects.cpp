/*
 * Builds the effects of the game screen's panel and registers them by template path. The pop-ups
 * share a frame: a group below the root that a common clip springs up and fades, with each adding
 * its own motion and leaving the root's position alone. Texts that depend on the game start out
 * empty and are reached through handles in the effect component. The clearing of a goal uses
 * tweens instead of a clip, because its flight depends on places that a template cannot know. The
 * item effects are borrowed from the board and scaled up to the panel's units.
 */
#include "board/effects/template_pool.h"
#include "board/effects/vfx_ui.h"
#include "board/effects/vfx_ui_clear.h"
#include "content/effects/effects.h"
#include "content/effects/item_effects.h"
#include "content/theme/builder.h"
#include "content/theme/world_builder.h"
#include "engine/widgets/effect_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "engine/widgets/widget_root.h"
#include "scene/animation/animation_end_listener.h"

namespace Tarvo {
namespace {

// Both the group's name and the path in the clips, so one constant keeps them in step.
constexpr char POPUP[] = "Popup";

/// The part of a pop-up that its clip moves; the root's own place belongs to whoever spawns it.
Builder Popup(SceneObject& root) {
    root.layer = WidgetRoot::LAYER;
    return Builder(root).Group(POPUP);
}

/// Springs up at `start` and fades away until `end`.
AnimationClip SpringUp(float start, float end) {
    // Full size comes 0.18 after `start` and the fade takes the last 0.1 before `end`, so the two
    // need more than 0.28 seconds between them. A score with 0.12 and 0.6 is at full size from 0.3
    // and fades from 0.5. The clip is returned open for more tracks.
    return AnimationClip("show")
        .Scale(POPUP, {{start, 0}, {start + 0.18F, 1, Ease::OutBack}})
        .Fade(POPUP, {{end - 0.1F, 1}, {end, 0}});
}

// The pop-ups of a merge are all but gone when the next merge of a chain shows its own.

void BuildScore(SceneObject& root) {
    // The label is left empty for the amount, which the format turns into, say, "+16".
    auto& effect = root.Add<VfxUIScorePlus>();
    effect.format = "+{0}";
    effect.lblAmount = {Popup(root).Line("", {}, TextStyles::Number(48, Palette::YELLOW), 220)};
    effect.animVfx = Animate(
        root, {SpringUp(0.12F, 0.6F).MoveY(POPUP, {{0.12F, 40}, {0.6F, 104, Ease::OutSine}})});
}

// Shares the score's component and differs in its format. Only the number is handed over as
// `lblAmount`; the caption above it is fixed. It moves between 140 and 170, higher than the
// score's 40 to 104.
void BuildComboCount(SceneObject& root) {
    auto& effect = root.Add<VfxUIScorePlus>();
    const Builder popup = Popup(root);
    popup.Line("@board.combo", {0, 42}, TextStyles::Loud(28), 170);
    effect.format = "×{0}";
    effect.lblAmount = {popup.Line("", {}, TextStyles::Number(60, Palette::ORANGE), 170)};
    effect.animVfx = Animate(root, {SpringUp(0.14F, 0.56F)
                                        .MoveY(POPUP, {{0.14F, 140}, {0.56F, 170, Ease::OutCubic}})
                                        .Rotate(POPUP, {{0.14F, -14}, {0.36F, 6, Ease::OutBack}})});
}

// Creeps upwards until 0.7 and then leaves faster, with the fade falling into the last tenth of a
// second.
void BuildComboBanner(SceneObject& root) {
    auto& effect = root.Add<VfxUIComboShow>();
    effect.sprComboMessage = Popup(root).Sprite("combo_01", {}, {480, 180});
    effect.animVfx =
        Animate(root, {SpringUp(0, 0.9F)
                           .MoveY(POPUP, {{0, 100}, {0.7F, 124}, {0.9F, 170, Ease::InQuad}})
                           .Rotate(POPUP, {{0, 16}, {0.45F, 0, Ease::OutElastic}})});
}

// The shake begins at 0.18, just when the spring has brought the pop-up to full size.
void BuildBoardFull(SceneObject& root) {
    auto& effect = root.Add<VfxUIBase>();
    const Builder popup = Popup(root);
    popup.Icon("icon_warning", {0, 104}, 128);
    popup.Ribbon("@board.full", {}, 580);
    effect.animVfx =
        Animate(root, {SpringUp(0, 1.3F).Rotate(
                          POPUP, {{0.18F, 0}, {0.26F, 3}, {0.36F, -3}, {0.46F, 2}, {0.54F, 0}})});
}

// The goal crate rises from the board with the points over it, and is then served to the guest.
void BuildClear(SceneObject& root) {
    constexpr Vec2 RISEN_AT{0, 40};
    constexpr float SIDE = 190;
    constexpr float BOARD_SIDE = 104;
    constexpr float SERVED_SIDE = 80;
    constexpr float FLIGHT_SECONDS = 0.55F;
    root.layer = WidgetRoot::LAYER;
    auto& effect = root.Add<VfxUIClear>();
    const Builder overlay(root);
    // Makes one hidden crate per phase. Pictures and numbers are appended in step, so index 0 is
    // the rising crate in both lists and index 1 the served one; the order of the two calls
    // matters. The group goes into `phase` for switching, while the picture is returned, so the
    // tweens move it within its group.
    const auto addCrate = [&](const char* name, Ref<SceneObject>& phase) -> SceneObject& {
        const Builder group = overlay.Group(name);
        group.object().SetActive(false);
        phase = group.object();
        const auto [picture, number] = group.Crate({}, SIDE);
        effect.texUnit.emplace_back(picture);
        effect.lblLevel.emplace_back(number);
        return picture.object();
    };

    SceneObject& rising = addCrate("Rise", effect.widPhase1);
    effect.pivotPhase1 = rising.transform();
    // Stays disabled until the effect uses its handle, since the starting point depends on where
    // the goal crate lay; only the end is fixed here.
    auto& rise = rising.Add<TweenPosition>();
    rise.to = Vec3(RISEN_AT, 0);
    rise.duration = FLIGHT_SECONDS;
    rise.ease = Ease::OutBack;
    rise.SetEnabled(false);
    effect.tweenPhase1 = rise;
    auto& grow = rising.Add<TweenScale>();
    // The crate is built at 190 and starts at 104 / 190, about 0.55 of that, so that it seems to
    // lift off at its size on the board.
    grow.from = Vec3(BOARD_SIDE / SIDE);
    grow.duration = FLIGHT_SECONDS;
    grow.ease = Ease::OutBack;
    // A child of the rising crate, 142.5 above its middle, so the points travel and grow with it.
    effect.lblScore =
        Builder(rising).Line("", {0, SIDE * 0.75F}, TextStyles::Number(64, Palette::YELLOW), 360);

    SceneObject& served = addCrate("Serve", effect.widPhase2);
    effect.pivotPhase2 = served.transform();
    // Only the pace is set here, as the guest's place is not known to the template. The ease draws
    // back a little before the crate flies off.
    auto& serve = served.Add<TweenPosition>();
    serve.duration = FLIGHT_SECONDS;
    serve.ease = Ease::InBack;
    serve.SetEnabled(false);
    effect.tweenPhase2 = serve;
    auto& shrink = served.Add<TweenScale>();
    // Ends at 80 / 190, about 0.42. It takes 0.6 seconds against 0.55 for the flight, so the crate
    // is still shrinking as it arrives.
    shrink.to = Vec3(SERVED_SIDE / SIDE);
    shrink.duration = FLIGHT_SECONDS + 0.05F;
    shrink.ease = Ease::InBack;
    effect.tweenPhase2s = shrink;
}

// The counterpart of `OnBoard`: the component stays on the root, while the look goes on a child
// scaled by the design units in a world unit. Without that scale, lengths given in cells would
// shrink to a few units in the panel.
Template::Builder InPanel(void (*build)(SceneObject&, SceneObject&)) {
    return [build](SceneObject& root) {
        root.layer = WidgetRoot::LAYER;
        root.Add<EffectWidget>();
        build(root, WorldBuilder(root).Group("Cells", {}, DESIGN_UNITS_PER_WORLD_UNIT).object());
    };
}

}  // namespace

// Has to run before the first of these paths is asked for. The bomb and level-up builders are also
// registered for the board, under other paths.
void RegisterOverlayEffects() {
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_SCORE_PLUS, BuildScore);
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_COMBO_PLUS, BuildComboCount);
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_COMBO_SHOW, BuildComboBanner);
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_BOARD_FULL, BuildBoardFull);
    Template::Register(VfxUIClear::TEMPLATE_PATH, BuildClear);
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_BOMB, InPanel(ItemEffects::Bomb));
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_BOMB_OTHER, InPanel(ItemEffects::BombOther));
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_LEVEL_UP, InPanel(ItemEffects::LevelUp));
    Template::Register(TemplatePool::TEMPLATE_VFX_UI_SHUFFLE, InPanel(ItemEffects::Shuffle));
}

}  // namespace Tarvo
