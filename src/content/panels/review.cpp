/*
 * Builds the rating dialog with a row of star buttons and an animation clip for each possible
 * rating. A listener on the same row watches the animation, so the panel can go on once the stars
 * have lit up.
 */
#include <fmt/format.h>

#include "app/dialogs/review/panel_review.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "scene/animation/animation_end_listener.h"

namespace Tarvo {
namespace {

// Names the buttons and also forms the paths inside the clips, so both must use this function or
// the clips would not find their stars.
std::string StarName(int star) {
    return fmt::format("btnStar{}", star);
}

/// The stars up to the chosen one light up in turn, and stay for a moment.
AnimationClip RatingClip(int stars) {
    // Star 5 starts at 4 * 0.07 = 0.28 and is full at 0.53, and the added 0.35 makes that clip
    // last 0.88.
    constexpr float STEP = 0.07F;
    AnimationClip clip(PanelReview::ClipName(stars));
    for (int star = 1; star <= stars; ++star) {
        const float start = STEP * float(star - 1);
        clip.Scale(StarName(star) + "/icon_star", {{start, 0}, {start + 0.25F, 1, Ease::OutBack}});
    }
    return clip.LastUntil(clip.length() + 0.35F);
}

}  // namespace

void BuildReview(SceneObject& root) {
    auto& panel = root.Add<PanelReview>();
    const Dialog dialog(panel, "@review.title", {620, 600}, Tone::Info);
    dialog.Picture({0, 115});
    dialog.Text("@review.question", {0, -50}, TextStyles::Body(), {440, 96});

    const Builder row = dialog.Group("Stars", {0, -180});
    auto& animation = row.object().Add<Animation>();
    for (int star = 1; star <= PanelReview::STARS; ++star) {
        // Centres a row of five: star 1 is at -212, star 3 at 0 and star 5 at 212.
        const Vec2 at(106 * (star - 3), 0);
        Button& button = row.SpriteButton(StarName(star), "icon_star_empty", at, {100, 100});
        // The filled star starts at scale 0, so just the empty one shows until a clip scales it
        // up.
        Builder(button).Icon("icon_star", {}, 100).transform().SetLocalScale(0);
        panel.btnStars[star - 1] = button;
        animation.AddClip(RatingClip(star));
    }
    panel.animStars = row.object().Add<AnimationEndListener>();
    panel.animStars->anim = animation;
    panel.btnClose = dialog.CloseButton();
}

}  // namespace Tarvo
