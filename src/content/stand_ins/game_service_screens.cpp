/*
 * Draws the ranking and the achievements as dialogs, and lets the game service open them through
 * the navigator. Each build function puts up the empty frame at once and then asks the service for
 * data; the answer's callback adds either the rows or a notice that there is nothing to show. Both
 * lists share the same row layout.
 */
#include <algorithm>

#include "content/panels/panels.h"
#include "content/stand_ins/stand_ins.h"
#include "content/theme/dialog.h"
#include "core/numbers/numeric_extension.h"
#include "core/text/format.h"
#include "engine/host/game_service.h"
#include "engine/host/host.h"
#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/button.h"
#include "services/social/social_achieve_keys.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {
namespace {

constexpr Vec2 FRAME{620, 820};
// Also the number of scores that BuildLeaderboard asks for, so raising it needs room in the frame
// as well.
constexpr int ROW_COUNT = 6;
constexpr Vec2 ROW_SIZE{532, 96};

Dialog BuildFrame(SceneObject& root, std::string_view title) {
    auto& panel = root.Add<PanelBase>();
    Dialog dialog(panel, title, FRAME, Tone::Info);
    dialog.CloseButton().onClick.Add({&panel, &PanelBase::GoBack});
    return dialog;
}

/// The row of that index in a list whose first row stands at `top`.
Builder AddRow(const Builder& dialog, int index, float top = 262) {
    // Rows are 108 apart and 96 high, which leaves gaps of 12. From 262 the sixth stands at -278
    // and ends at -326, within the frame's lower edge at -410. The first row is yellow.
    const Vec2 at(0, top - 108 * float(index));
    return Builder(dialog.Sprite(index == 0 ? "card_yellow" : "card_white", at, ROW_SIZE));
}

void AddEmptyNotice(const Builder& dialog, std::string_view icon, std::string_view text) {
    dialog.Rays({0, 90}, 380);
    dialog.Icon(icon, {0, 90}, 140);
    dialog.Text(text, {0, -150});
}

void AddScores(const Builder& dialog, const std::optional<ScorePage>& page) {
    // No page at all and a page without scores look the same to the player.
    if (!page || page->scores.empty())
        return AddEmptyNotice(dialog, "icon_trophy", "@ranking.empty");
    // The local board holds the player's best alone, under the trophy.
    dialog.Rays({0, 130}, 380);
    dialog.Icon("icon_trophy", {0, 130}, 160);
    for (const PlayerScore& score : page->scores) {
        // Ranks count from 1 and rows from 0, so rank 1 takes the yellow row at -130, below the
        // trophy.
        const Builder row = AddRow(dialog, score.rank - 1, -130);
        row.Badge(ToText(score.rank), {-214, 2}, 56, score.rank == 1 ? "badge_red" : "badge_blue");
        row.Line("@ranking.you", {-80, 2}, TextStyles::Aligned(TextAlign::Left, TextStyles::Body()),
                 180);
        row.Line(NumericExtension::FormatNumber(static_cast<int>(score.value)), {124, 2},
                 TextStyles::Aligned(TextAlign::Right, TextStyles::Number(38, Palette::YELLOW)),
                 230);
    }
}

void AddAchievements(const Builder& dialog, const std::vector<AchievementState>& states) {
    if (states.empty()) return AddEmptyNotice(dialog, "icon_medal", "@achievements.empty");
    // The latest ones, when there are more than fit.
    const int count = std::min(ROW_COUNT, static_cast<int>(states.size()));
    for (int i = 0; i < count; ++i) {
        // Reads from the back of the list, so the last entry comes first: of 8 states the rows
        // show those at index 7 down to 2.
        const AchievementState& state = states.rbegin()[i];
        const Builder row = AddRow(dialog, i);
        row.Icon(state.completed ? "icon_done" : "icon_medal", {-214, 2}, 64);
        row.Line(state.id, {-60, 2}, TextStyles::Aligned(TextAlign::Left, TextStyles::Body(26)),
                 220);
        row.Bar({150, 2}, 180).SetValue(state.percent / 100);
    }
}

}  // namespace

void BuildLeaderboard(SceneObject& root) {
    const Dialog dialog = BuildFrame(root, "@title.ranking");
    // The dialog is captured by value, because the local one is gone once this function returns
    // and the scores may arrive later. Ranks are asked for from 1 on.
    Host::current().gameService().LoadScores(
        SocialAchieveKeys::LEADER_SCORE(), 1, ROW_COUNT,
        {&root, [dialog](const std::optional<ScorePage>& page) { AddScores(dialog, page); }});
}

void BuildAchievements(SceneObject& root) {
    const Dialog dialog = BuildFrame(root, "@achievements.title");
    Host::current().gameService().LoadAchievements(
        {&root, [dialog](const auto& states) { AddAchievements(dialog, states); }});
}

void RegisterGameServiceScreens() {
    // The navigator is looked up when a screen is asked for, not now, so it need not exist at
    // registration. Any screen but Leaderboard opens the achievements.
    Host::current().gameService().show = [](GameService::Screen screen) {
        UINavigationController::instance()->PushPanel(screen == GameService::Screen::Leaderboard
                                                          ? PanelType::LEADERBOARD
                                                          : PanelType::ACHIEVEMENTS);
    };
}

}  // namespace Tarvo
