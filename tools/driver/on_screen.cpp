/*
 * Answers what a player could see or touch right now, by asking the widget survey, the navigation
 * controller and the game's flags afresh on each call. Nothing is kept between calls, so a list
 * goes stale once frames run. Without a navigation controller there are no panels and no game
 * screen.
 */
#include "driver/on_screen.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "board/screen/panel_game.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/widget_survey.h"
#include "storage/game/game.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    std::map<std::string, int> seen;
    for (const WidgetSurvey::TapTarget& target : WidgetSurvey::ReachableButtons()) {
        const std::string& name = target.object->name();
        // The first button of a name keeps it bare: three called `btnClose` are listed as
        // `btnClose`, `btnClose#2` and `btnClose#3`. The numbers follow the order of the survey,
        // so they can shift when a button comes or goes.
        const int count = ++seen[name];
        buttons.push_back({count == 1 ? name : fmt::format("{}#{}", name, count), target.pixels});
    }
    return buttons;
}

bool IsListed(const std::vector<ReachableButton>& buttons, std::string_view name) {
    return std::ranges::count(buttons, name, &ReachableButton::name) > 0;
}

bool CanClick(std::string_view name) {
    return IsListed(ReachableButtons(), name);
}

std::vector<std::string> VisibleLabels() {
    std::vector<std::string> texts;
    for (const LabelWidget* label : WidgetSurvey::VisibleLabels()) texts.push_back(label->text());
    return texts;
}

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    if (const auto navigator = UINavigationController::instance()) {
        for (const auto& panel : navigator->panels()) names.push_back(panel->GetPanelType());
    }
    return names;
}

Ref<PanelGame> GameScreen() {
    const auto navigator = UINavigationController::instance();
    return navigator ? navigator->rootPanel().As<PanelGame>() : nullptr;
}

bool CanSteer() {
    const Ref<PanelGame> game = GameScreen();
    return game && game->CanInteraction() && !Game::flags().waitSceneLoaging;
}

}  // namespace Tarvo
