/*
 * Builds the dialog that opens a stage, in which a guest slides in and orders the goal dish in a
 * speech bubble. One clip on the scene group drives it all, and it finds the guest and the order
 * by name below that group. The listener beside the animation is handed to the panel, so the panel
 * can learn when the intro is over.
 */
#include "app/dialogs/stage/panel_stage_start.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/feedback/sound_play_ui.h"

namespace Tarvo {
namespace {

constexpr float GUEST_X = -128;

/// The guest steps up to the counter and orders; the dish swells and fades in in the speech bubble.
AnimationClip IntroClip() {
    AnimationClip clip("LAni_stage_start");
    // The bubble appears at 0.3 s, just before the guest comes to rest at 0.35 s, and the dish
    // wiggles from 0.7 s to 1.2 s. The clip then lasts until 1.8 s, which leaves 0.6 s to read the
    // order.
    clip.MoveX("Guest", {{0, GUEST_X - 90}, {0.35F, GUEST_X, Ease::OutBack}})
        .Fade("Guest", {{0, 0}, {0.2F, 1}})
        .Activate("Order", {{0, false}, {0.3F, true}})
        .Fade("Order", {{0.3F, 0}, {0.5F, 1}})
        .Scale("Order", {{0.3F, 0.2F}, {0.6F, 1, Ease::OutBack}})
        .Rotate("Order/Picture", {{0.7F, 0}, {0.8F, 7}, {0.95F, -7}, {1.1F, 4}, {1.2F, 0}})
        .LastUntil(1.8F);
    return clip;
}

}  // namespace

void BuildStageStart(SceneObject& root) {
    auto& panel = root.Add<PanelStageStart>();
    panel.showBannerAd = true;
    const Dialog dialog(panel, "@stage_start.title", {640, 500}, Tone::Coin);
    dialog.Line("@stage_start.goal", {0, -166}, TextStyles::Body(32));

    const Builder scene = dialog.Group("Scene", {0, 26});
    const Builder guest = scene.Group("Guest", {GUEST_X, -6});
    // Matches the clip's first key, so the guest does not flash up before the animation starts.
    guest.object().Get<Widget>()->SetAlpha(0);
    panel.sprGuest = guest.Picture({}, 1);

    const Builder order = scene.Group("Order", {156, 10});
    order.Sprite("bubble", {}, {230, 230});
    order.Sprite("bubble_tail", {-124, 0}).transform().SetLocalEulerAngles({0, 0, -90});
    const auto [picture, number] = order.Crate({0, 2}, 176);
    panel.texUnit = picture;
    panel.lblLevel = number;
    auto& bell = order.object().Add<SoundPlayUI>();
    bell.target = {"SFX", "SFX_stage_start"};
    // The sound is tied to the bubble's activation, which the clip brings about at 0.3 s. The
    // order therefore has to be inactive beforehand, or there would be no such change to set it
    // off.
    bell.trigger = SoundTrigger::OnActivated;
    order.object().SetActive(false);

    panel.anim = scene.object().Add<AnimationEndListener>();
    panel.anim->anim = scene.object().Add<Animation>().AddClip(IntroClip());
}

}  // namespace Tarvo
