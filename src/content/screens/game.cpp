/*
 * Builds the game's root panel and fills in the fields that PanelGame works with. BuildGame adds
 * the components first, then one Screen group with the top and bottom bars, a place for effects
 * and, last, two hint layers. The button helpers take just a bar, so BuildPointers can call them
 * again on a second bar and get a twin of a button at the same offset. Scores, level and badges
 * follow published data through bindings that are set up here once.
 */
#include "app/offers/widget_use_item.h"
#include "app/screens/app_game_dialogs.h"
#include "board/environment/game_environment.h"
#include "board/environment/unit_drag_guide.h"
#include "board/screen/panel_game.h"
#include "content/board/kitchen.h"
#include "content/screens/screens.h"
#include "content/theme/builder.h"
#include "content/theme/motions.h"
#include "content/widgets/bottom_bar.h"
#include "content/widgets/item_button.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/tweeners/color_tweeners.h"
#include "engine/widgets/widget_panel.h"
#include "services/diagnostics/debug_control.h"
#include "services/diagnostics/screen_shot_maker.h"
#include "storage/game/data_key.h"
#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"
#include "ui/binding/flag_bindings.h"
#include "ui/binding/value_bindings.h"
#include "ui/feedback/sound_play_single.h"
#include "ui/tweens/bar_tweeners.h"

namespace Tarvo {
namespace {

// The rows are measured from the bar that a widget is built on. Both places below serve the real
// button and its twin in the hint layer, so a change here moves the two together.
constexpr float TOP_ROW = -54;
constexpr float BOTTOM_ROW = 64;
constexpr Vec2 SHOP_AT{206, TOP_ROW};
constexpr Vec2 LEVEL_UP_AT{-150, BOTTOM_ROW};
constexpr float SPOTLIGHT_FADE = 0.24F;

Builder TopBar(const Builder& parent) {
    return parent.Pinned("Top", Pivot::Top);
}

Button& ShopButton(const Builder& bar, std::string name) {
    return bar.RoundButton(std::move(name), "icon_chef", Tone::Info, SHOP_AT);
}

Button& LevelUpButton(const Builder& bar, std::string name) {
    // The pulse runs on a group around the button, because the button dips by itself when it is
    // pressed and the two movements would otherwise share one object.
    const Builder pulse = bar.Group("LevelUp", LEVEL_UP_AT);
    Motions::Pulse(pulse.object(), 0.04F, 0.5F);
    return pulse.Button(std::move(name), "@game.level_up", Tone::Primary, {}, {{204, 84}});
}

Button& ReportButton(const Builder& bar) {
    // The reporter goes beside the bar and not into it, since the bar is one of the objects in
    // hideOnTutotial. The button itself is still a child of the bar.
    SceneObject& reporter = bar.object().parent()->AddChild("Debug");
    auto& maker = reporter.Add<ScreenShotMaker>();
    maker.useSceneCameras = true;
    maker.crop = {.width = 1, .height = 1};

    auto& debug = reporter.Add<DebugControl>();
    debug.url = ServiceSettings::instance().debugReportUrl;
    debug.gameId = ServiceSettings::instance().debugReportGameId;
    debug.captureTool = maker;
    return bar.RoundButton("TEST_btnReport", "icon_bug", Tone::Warning, {326, -400}, 56);
}

void BuildTopBar(PanelGame& panel, const Builder& bar) {
    bar.CoinCounter({-230, TOP_ROW});
    BindNumber(bar.Line("0", {20, -44}, TextStyles::Number(56), 250), DataKey::SCORE_NOW);
    BindNumber(bar.Line("", {20, -96}, TextStyles::Body(24), 250), DataKey::SCORE_BEST,
               "@common.best");
    panel.btnPause = bar.RoundButton("btnPause", "icon_pause", Tone::Coin, {304, TOP_ROW});

    panel.btnShop = ShopButton(bar, "btnShop");
    // The toggle sits on the button and not on the badge that it switches, so it stays active
    // while the badge is hidden.
    auto& affordable = panel.btnShop->object().Add<BindObjectToggle>();
    affordable.dataTypeKey = DataKey::CAN_BUY_UNIT;
    // Badge returns its label, whose parent is the plate. Toggling the parent hides the plate and
    // the text together.
    affordable.go = Builder(*panel.btnShop).Badge("!", {-34, 28}).object().parent();

    if (GameSettings::instance().useDebugControls) panel.TEST_btnReport = ReportButton(bar);
}

void BuildUserLevel(PanelGame& panel, const Builder& bar) {
    ProgressBar& progress = bar.Bar({-164, BOTTOM_ROW}, 232);
    auto& binding = progress.object().Add<BindUIProgressBar>();
    binding.dataTypeKey = DataKey::USER_LEVEL_PROGRESS;
    // The binding needs both the bar and its tween, which live on the same object. The tween
    // starts disabled, so it does not run from the moment it is added.
    binding.uiProgress = progress;
    binding.tweenProgress = progress.object().Add<TweenProgressBar>();
    binding.tweenProgress->SetEnabled(false);
    binding.duration = 0.3F;

    // This group lies at the bar's origin, so LEVEL_UP_AT means the same place here as in the hint
    // layer. It is hidden as a whole, with the pulsing group inside it.
    const Builder claim = bar.Group("widLevelUp");
    panel.btnLevelUp = LevelUpButton(claim, "btnLevelUp");
    panel.widLevelUp = claim.object();
    claim.object().SetActive(false);

    const Builder badge(bar.Icon("badge_level", {-300, BOTTOM_ROW}, 104));
    BindNumber(badge.Line("1", {0, 2}, TextStyles::Number(36), 60), DataKey::USER_LEVEL_CURR);
}

void BuildItems(PanelGame& panel, const Builder& bar) {
    constexpr float Y = BOTTOM_ROW - 4;
    // The three buttons stand 118 apart, at 52, 170 and 288. Their order in btnUseItem is bomb,
    // levelUp, shuffle, and code that goes by index depends on it.
    panel.btnUseItem = {BuildItemButton(bar, ProductItemType::bomb, {52, Y}),
                        BuildTimedItemButton(bar, ProductItemType::levelUp, {170, Y}),
                        BuildItemButton(bar, ProductItemType::shuffle, {288, Y})};
}

/// Dims the screen and takes every touch but those on the button that is built into it. It fades
/// in and out as a dialog does.
Builder Spotlight(const Builder& screen, std::string name) {
    const Builder layer = screen.Group(std::move(name));
    // The shade is added first, so that the button, rays and hand that the caller adds later lie
    // over it and the button still gets its touches.
    TouchBox::Of(layer.Cover(Palette::SHADE).object());
    auto& fade = layer.object().Add<TweenAlpha>();
    fade.from = 0;
    fade.duration = SPOTLIGHT_FADE;
    fade.stepsEvenly = true;
    fade.SetEnabled(false);
    // The layer is handed back inactive, and the caller fills it while it is hidden.
    layer.object().SetActive(false);
    return layer;
}

/// A hand that points at `target` from below, or from above for a `side` of 1, with its reason.
void PointAt(const Builder& bar, Vec2 target, float side, std::string_view text) {
    const Builder arm = bar.Group("Hand", target + Vec2(0, side * 124));
    // Turning the arm and not the sprite also mirrors the sprite's offset, so the hand stands 16
    // to the left of the target instead of 16 to the right.
    if (side > 0) arm.object().transform().SetLocalEulerAngles({0, 0, 180});
    Motions::Bob(arm.Sprite("hand", {16, 0}).object(), 18, 0.4F);

    // The bubble is drawn toward the middle so that its width of 500 fits. For the shop at {206,
    // -54} with a side of -1, the hand is at y -178 and the bubble at {82.4, -344}, from -167.6 to
    // 332.4 across.
    const Builder bubble(
        bar.Sprite("bubble", {target.x * 0.4F, target.y + side * 290}, {500, 150}));
    bubble.Text(text, {0, 2}, TextStyles::Body(32), {440, 112});
}

// Each layer gets a bar of its own with a second button, which has its own field in the panel. The
// rays come before the button so that they shine from behind it.
void BuildPointers(PanelGame& panel, const Builder& screen) {
    const Builder shop = Spotlight(screen, "widShopTutorial");
    const Builder top = TopBar(shop);
    top.Rays(SHOP_AT, 240);
    panel.btnShopTutorial = ShopButton(top, "btnShopTutorial");
    PointAt(top, SHOP_AT, -1, "@game.shop_hint");
    panel.widShopTutorial = shop.object();

    const Builder levelUp = Spotlight(screen, "widLevelUpTutorial");
    const Builder bottom = BottomBar(levelUp);
    bottom.Rays(LEVEL_UP_AT, 340);
    panel.btnLevelUpTutorial = LevelUpButton(bottom, "btnLevelUpTutorial");
    PointAt(bottom, LEVEL_UP_AT, 1, "@game.level_up_hint");
    panel.widLevelUpTutorial = levelUp.object();
}

}  // namespace

// The WidgetPanel must be on the root before anything is pinned or covers the screen, because the
// builder looks for it among the parents. The hint layers are built last so that they lie over
// both bars.
void BuildGame(SceneObject& root, const Kitchen& kitchen) {
    auto& panel = root.Add<PanelGame>();
    panel.uiPanel = root.Add<WidgetPanel>();
    panel.dialogs = root.Add<AppGameDialogs>();
    panel.env = kitchen.env;
    panel.guide = kitchen.guide;
    panel.showBannerAd = true;
    root.Add<SoundPlaySingle>().target = {"BGM", "BGM_play", true};

    panel.tweenClearFallDuration = 0.6F;
    panel.tweenClearFallStartDelayRandom = 0.25F;
    panel.tweenClearFallPosY = -14;
    panel.tweenClearFallEase = Ease::InBack;
    panel.tweenShuffleDelayIncr = 0.05F;
    panel.tweenShuffleEase = Ease::InOutBack;

    const Builder screen = Builder(root).Group("Screen");
    const Builder top = TopBar(screen);
    const Builder bottom = BottomBar(screen);
    BuildTopBar(panel, top);
    BuildUserLevel(panel, bottom);
    BuildItems(panel, bottom);
    panel.hideOnTutotial = {top.object(), bottom.object()};

    // The group is added after the bars and before the hint layers, so what is placed in it shows
    // over the former and under the latter.
    panel.pivotComboMessage = screen.Group("Effects").object().transform();
    BuildPointers(panel, screen);
}

}  // namespace Tarvo
