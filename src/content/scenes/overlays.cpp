/*
 * Builds what lies over the panels: the input blocker, the fade between scenes, the loading cover,
 * the toast and the panels' backdrops. RegisterOverlays provides the backdrops and the toast as
 * templates, to be built on demand. The other two functions add layers below a navigator and store
 * them in its fields; the layers start inactive and are stacked by their depths.
 */
#include "content/scenes/overlays.h"

#include "app/screens/panel_game_loading.h"
#include "content/theme/builder.h"
#include "content/theme/motions.h"
#include "engine/animation/animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/tweeners/color_tweeners.h"
#include "engine/widgets/widget_panel.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/feedback/sound_play_single.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/overlays/toast_message.h"
#include "ui/navigation/overlays/transtion_controller.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

// The order matters more than the values: the loading cover lies over the blocker, and the
// transition over both, so a fade to black hides the loading cover as well.
constexpr int BLOCKER_DEPTH = 900;
constexpr int LOADING_DEPTH = 950;
constexpr int TRANSITION_DEPTH = 980;
constexpr float LOADING_FADE_OUT = 0.25F;

/// A layer over the panels that is switched off until the navigator wants it.
WidgetPanel& AddLayer(UINavigationController& navigator, std::string name, int depth) {
    SceneObject& layer = navigator.object().AddChild(std::move(name));
    layer.SetActive(false);
    auto& panel = layer.Add<WidgetPanel>();
    panel.depth = depth;
    // An invisible widget stretched over the whole layer takes the touches, so an active layer
    // keeps them from what lies below.
    auto& cover = layer.AddChild("Touch").Add<Widget>();
    cover.SetAnchor(layer);
    TouchBox::Of(cover.object());
    return panel;
}

Template Backdrop(std::optional<Color> color) {
    // The colour is captured by value, because the template runs its function after Backdrop has
    // returned.
    return {"Backdrop", [color](SceneObject& root) {
                if (color) {
                    auto& sprite = root.Add<SpriteWidget>();
                    sprite.SetSprite("ui", "white");
                    sprite.color = *color;
                } else {
                    // Without a colour the backdrop still gets a widget, so the button below has
                    // something to sit on and takes taps in either case.
                    root.Add<Widget>();
                }
                root.Add<Button>().RemoveLooks();
            }};
}

void BuildToast(SceneObject& root) {
    auto& toast = root.Add<ToastMessageAnim>();
    toast.height = 120;
    toast.pos = {0, -420, 0};
    root.Add<SoundPlaySingle>().target = {"SFX", "SFX_denied"};

    const Builder card = Builder(root).Group("Card");
    card.Sprite("card_white", {}, {620, 108});
    card.Icon("icon_warning", {-254, 4}, 64);
    toast.lblMessage = card.Text("", {40, 4}, TextStyles::Body(28), {500, 80});

    toast.anim = root.Add<AnimationEndListener>();
    toast.anim->anim = root.Add<Animation>();
    // The card drops in within 0.25 s, can be read until 1.7 s and is gone at 2 s. The clip moves
    // the card inside the root and not the root itself, so it does not disturb the position set in
    // the toast.
    toast.anim->anim->AddClip(AnimationClip("LAni_toast")
                                  .MoveY("Card", {{0, 50}, {0.25F, 0, Ease::OutBack}})
                                  .Fade("Card", {{0, 0}, {0.15F, 1}, {1.7F, 1}, {2, 0}}));
}

}  // namespace

void RegisterOverlays() {
    PanelBackdropTemplates::Provide([](PanelBackdropTemplates& backdrops) {
        // A new backdrop type needs an entry here before a panel can use it.
        backdrops.table = {{PanelBackdropType::Transparent, Backdrop(std::nullopt)},
                           {PanelBackdropType::Gray, Backdrop(Palette::SHADE)},
                           {PanelBackdropType::Black, Backdrop(Colors::BLACK)}};
    });
    // The toast is looked up by this name, so the name has to agree with the one the navigation
    // code asks for.
    Template::Register("UI/WidgetFeedbackItem", BuildToast);
}

void BuildOverlays(UINavigationController& navigator) {
    // The blocker needs no content, since the touch cover that AddLayer gives each layer does its
    // work.
    navigator.blockerPanel = AddLayer(navigator, "CommonBlocker", BLOCKER_DEPTH);

    const Builder layer(AddLayer(navigator, "Transition", TRANSITION_DEPTH));
    auto& transition = layer.object().Add<TranstionController>();
    transition.enterDuration = 0.3F;
    transition.exitDuration = 0.2F;
    // The tween sits on the black cover and is handed to the controller, which can then fade the
    // screen out and in.
    transition.tweenColor = layer.Cover(Colors::BLACK).object().Add<TweenColor>();
    navigator.transtionPanel = transition;
}

void BuildLoadingOverlay(UINavigationController& navigator) {
    const Builder layer(AddLayer(navigator, "CommonLoading", LOADING_DEPTH));
    auto& loading = layer.object().Add<PanelGameLoading>();
    loading.closingDelay = 0.5F;
    auto& fadeOut = layer.object().Add<TweenAlpha>();
    fadeOut.from = 1;
    fadeOut.to = 0;
    fadeOut.duration = LOADING_FADE_OUT;
    // Switched off at first, so the cover stays opaque until the panel starts the fade.
    fadeOut.SetEnabled(false);
    loading.fadeOut = fadeOut;
    navigator.loadingPanel = loading;

    layer.Cover(Palette::CREAM);
    // The three crates bob at different speeds, so they drift out of step instead of moving as one
    // block.
    Motions::Bob(layer.Sprite("Crate_001", {-120, 30}).object(), 40, 0.26F);
    Motions::Bob(layer.Sprite("Crate_002", {0, 30}).object(), 40, 0.32F);
    Motions::Bob(layer.Sprite("Crate_003", {120, 30}).object(), 40, 0.38F);
    layer.Text("@common.loading", {0, -90}, TextStyles::Caption(30));
}

}  // namespace Tarvo
