/*
 * Builds the title's root panel: the kitchen picture first, then the counters, the play button and
 * a row of menu buttons, so that the controls lie over the picture. The buttons go into the fields
 * of PanelTitle, while the coins, the best score and the chef's mark follow published data through
 * bindings. The row's layout depends on whether social features are on.
 */
#include "app/screens/panel_title.h"
#include "content/screens/screens.h"
#include "content/theme/builder.h"
#include "content/theme/motions.h"
#include "content/widgets/promotion_tile.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_panel.h"
#include "storage/game/data_key.h"
#include "storage/settings/game_settings.h"
#include "ui/binding/flag_bindings.h"
#include "ui/feedback/sound_play_single.h"

namespace Tarvo {
namespace {

// The props, the picture and the best score are all placed from this height, so they move with the
// counter.
constexpr float COUNTER_TOP = -190;

void BuildPicture(const Builder& screen) {
    // Kitchen takes a height of the screen and the sprites a y from the group. Half the screen
    // less 190 meets y -190 because the group lies in the middle.
    screen.Kitchen({0.5F, COUNTER_TOP});
    screen.Band("bunting", {1, -72}, {1, 0});
    // The left side, -1, gets the window and the plant at -560 and -470; the right side gets the
    // tools and the kettle at 560 and 470.
    for (const float side : {-1.0F, 1.0F}) {
        screen.Sprite(side < 0 ? "prop_window" : "prop_tools", {side * 560, 200});
        screen.Sprite(side < 0 ? "prop_plant" : "prop_kettle", {side * 470, COUNTER_TOP + 52});
    }
    screen.Sprite("title_picture", {0, COUNTER_TOP + 190}, {544, 408});
    Motions::Bob(screen.Sprite("logo", {0, 368}, {576, 353}).object(), 10, 1.4F);
}

Button& MenuButton(const Builder& row, std::string name, std::string_view icon,
                   std::string_view text, float x) {
    Button& button = row.SpriteButton(std::move(name), "button_cream", {x, 0}, {190, 160});
    const Builder face(button);
    face.Icon(icon, {0, 26}, 88);
    face.Line(text, {0, -38}, TextStyles::Body(26), 164);
    return button;
}

/// A mark on the button while a chef can be drawn.
void MarkWhileAffordable(const Button& button) {
    auto& binding = button.object().Add<BindObjectToggle>();
    binding.dataTypeKey = DataKey::CAN_BUY_UNIT;
    // The label's parent is the badge's plate, so the plate goes with the text.
    binding.go = Builder(button).Badge("!", {80, 68}).object().parent();
}

}  // namespace

void BuildTitle(SceneObject& root) {
    auto& panel = root.Add<PanelTitle>();
    panel.uiPanel = root.Add<WidgetPanel>();
    root.Add<SoundPlaySingle>().target = {"BGM", "BGM_title", true};

    const Builder screen = Builder(root).Group("Screen");
    BuildPicture(screen);
    PromotionTile(screen, {-266, 70});
    screen.Pinned("Coins", Pivot::Top, {-225, -56}).CoinCounter({});
    panel.btnOption = screen.Pinned("Options", Pivot::Top, {298, -58})
                          .RoundButton("btnOption", "icon_gear", Tone::Info, {});

    BindNumber(screen.Line("", {0, COUNTER_TOP - 80}, TextStyles::Loud(34, Palette::YELLOW), 600),
               DataKey::SCORE_BEST, "@common.best");
    const Builder play = screen.Group("Play", {0, -370});
    panel.btnPlay =
        play.Button("btnPlay", "@common.play", Tone::Primary, {}, {{460, 124}, "icon_play"});
    Motions::Pulse(play.object(), 0.035F, 0.8F);

    const Builder row = screen.Group("Menus", {0, -535});
    const bool hasRanking = !GameSettings::instance().disableSocial;
    const float pitch = 210;
    // Keeps the row centered: three buttons stand at -210, 0 and 210, two at -105 and 105.
    const float first = hasRanking ? -pitch : -pitch / 2;
    panel.btnChef = MenuButton(row, "btnChef", "icon_chef", "@title.chefs", first);
    MarkWhileAffordable(*panel.btnChef);
    panel.btnBook = MenuButton(row, "btnBook", "icon_book", "@title.book", first + pitch);
    // Without a ranking btnLeaderboard stays unset. The third place equals `pitch` just because
    // `first` is -210 in this case.
    if (hasRanking) {
        panel.btnLeaderboard =
            MenuButton(row, "btnLeaderboard", "icon_trophy", "@title.ranking", pitch);
    }
}

}  // namespace Tarvo
