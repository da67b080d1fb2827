/*
 * Builds the three chest popups, two of which put a video offer above the claim button. BuildChest
 * lays out the common stage of chest, prize and confetti, hands the panel its parts and returns
 * the group in which the callers place their buttons. The opening clip sits on the stage object
 * and finds what it moves by path, so the names given while building and the paths in OpeningClip
 * have to change together.
 */
#include "app/dialogs/rewards/chest_panels.h"
#include "content/panels/panels.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"
#include "content/widgets/prizes.h"
#include "scene/animation/animation_end_listener.h"

namespace Tarvo {
namespace {

constexpr Vec2 CHEST_AT{0, -95};
constexpr Vec2 PRIZE_AT{0, 215};

/// The chest rattles, crouches and bursts open, and the prize jumps out of it.
AnimationClip OpeningClip() {
    // The closed chest is swapped for the open one at this moment, and the later keys are counted
    // from it: crouched at 0.55 s, stretched at 0.65 s, at rest at 0.9 s, prize landed at 1 s. The
    // rattle ends at a fixed 0.4 s, so a value of 0.45 or less would put the crouch before its own
    // starting key.
    constexpr float OPEN = 0.6F;
    AnimationClip clip("LAni_chest_open");
    clip.Rotate("Chest", {{0, 0}, {0.08F, 7}, {0.16F, -8}, {0.24F, 9}, {0.32F, -9}, {0.4F, 0}})
        .Stretch("Chest", {{0.4F, {1, 1}},
                           {OPEN - 0.05F, {1.18F, 0.8F}, Ease::OutQuad},
                           {OPEN + 0.05F, {0.9F, 1.16F}},
                           {OPEN + 0.3F, {1, 1}, Ease::OutBack}})
        .Activate("Chest/chest_closed", {{0, true}, {OPEN, false}})
        .Scale("Prize", {{OPEN, 0.2F}, {OPEN + 0.4F, 1, Ease::OutBack}})
        .MoveY("Prize", {{OPEN, CHEST_AT.y}, {OPEN + 0.4F, PRIZE_AT.y, Ease::OutBack}});
    // These are off from the clip's first key, and BuildChest also builds them inactive, so none
    // of them shows before the clip starts.
    for (const char* path : {"Chest/chest_open", "Prize", "Confetti"}) {
        clip.Activate(path, {{0, false}, {OPEN, true}});
    }
    return clip;
}

/// Returns the group for the buttons.
Builder BuildChest(ChestPanelBase& panel, std::string_view title, Tone tone) {
    const PrizePopup popup(panel, title, tone);
    const Builder stage = popup.Group("Stage");
    Confetti(stage, CHEST_AT, "SFX_chest_open").SetActive(false);
    const auto [icon, amount] = Prize(stage, PRIZE_AT, 190);
    panel.sprReward = icon;
    panel.lblAmount = amount;
    stage.object().FindChild("Prize")->SetActive(false);

    // Both chest pictures hang in one group at the same spot, so the clip's turning and stretching
    // carries over the swap without a jump.
    const Builder chest = stage.Group("Chest", CHEST_AT);
    chest.Icon("chest_closed", {}, 290);
    chest.Icon("chest_open", {}, 290).object().SetActive(false);

    panel.animChest = stage.object().Add<AnimationEndListener>();
    panel.animChest->anim = stage.object().Add<Animation>().AddClip(OpeningClip());

    // The buttons hang on the popup rather than on the stage, out of the opening clip's reach.
    const Builder buttons = popup.Group("Buttons", {0, -310});
    Motions::FadeIn(buttons.object());
    panel.widButtons = buttons.object();
    panel.widCoinBurst = CoinBurst(popup, PRIZE_AT);
    return buttons;
}

void BuildChestWithOffer(VPanelRewardChest& panel, std::string_view title, const char* feedback) {
    const Builder buttons = BuildChest(panel, title, Tone::Coin);
    panel.btnAd = VideoOffer(buttons, "btnAd", "@reward.more", {},
                             {.size = {480, 104}, .feedback = feedback});
    panel.btnClose =
        buttons.Button("btnClose", "@common.claim", Tone::Primary, {0, -118}, {.size = {480, 104}});
}

}  // namespace

void BuildRewardChest(SceneObject& root) {
    BuildChestWithOffer(root.Add<PanelRewardChest>(), "@reward.chest",
                        PanelType::REWARD_CHEST_MORE);
}

void BuildRewardLevelupChest(SceneObject& root) {
    BuildChestWithOffer(root.Add<PanelRewardLevelupChest>(), "@reward.levelup_chest",
                        PanelType::REWARD_LEVELUP_CHEST_MORE);
}

void BuildRewardChestMore(SceneObject& root) {
    auto& panel = root.Add<PanelRewardChestMore>();
    // The claim button takes the group's origin, where the other two popups have their video
    // offer.
    panel.btnClose = BuildChest(panel, "@reward.more_chest", Tone::Video)
                         .Button("btnClose", "@common.claim", Tone::Primary, {});
}

}  // namespace Tarvo
