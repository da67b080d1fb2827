/*
 * Turns the game screen's requests for dialogs into panels pushed on the current navigator.
 * Dialogs with contents go through `OpenFilled`, which pushes the panel, fills it and returns it
 * as the general `Panel` handle, so the board never needs the concrete dialog types.
 */
#include "app/screens/app_game_dialogs.h"

#include "app/dialogs/attendance/panel_attend.h"
#include "app/dialogs/items/panel_item_use.h"
#include "app/dialogs/level_up/panel_level_up.h"
#include "app/dialogs/rewards/chest_panels.h"
#include "app/dialogs/stage/panel_stage_clear.h"
#include "app/dialogs/stage/panel_stage_start.h"
#include "app/dialogs/stage/panel_tutorial.h"
#include "app/startup/g.h"

namespace Tarvo {
namespace {

// Contents are taken by reference, so a `GameEnvironment` or a `GameModel` reaches `Init` as the
// caller's own object. Only named values bind here, not literals.
template <class Dialog, class... Contents>
GameDialogs::Panel OpenFilled(const char* panelType, Contents&... contents) {
    const Ref<Dialog> dialog = UINavigationController::instance()->PushPanel<Dialog>(panelType);
    // When the push yields no panel, `Init` is skipped and the caller gets an empty handle.
    if (dialog) dialog->Init(contents...);
    return dialog;
}

}  // namespace

// For panels that need no contents: nothing is initialised after the push.
GameDialogs::Panel AppGameDialogs::Open(const char* panelType) {
    return UINavigationController::instance()->PushPanel(panelType);
}

GameDialogs::Panel AppGameDialogs::OpenTutorial(GameEnvironment& env) {
    return OpenFilled<PanelTutorial>(PanelType::TUTORIAL, env);
}

GameDialogs::Panel AppGameDialogs::OpenStageStart(int goal) {
    return OpenFilled<PanelStageStart>(PanelType::STAGE_START, goal);
}

GameDialogs::Panel AppGameDialogs::OpenStageClear(int goal, Transform& unit, Transform& guest) {
    return OpenFilled<PanelStageClear>(PanelType::STAGE_CLEAR, goal, unit, guest);
}

GameDialogs::Panel AppGameDialogs::OpenItemUse(GameModel& model) {
    return OpenFilled<PanelItemUse>(PanelType::ITEM_USE, model);
}

GameDialogs::Panel AppGameDialogs::OpenRewardChest(ChestProduct reward) {
    return OpenFilled<PanelRewardChest>(PanelType::REWARD_CHEST, reward);
}

GameDialogs::Panel AppGameDialogs::OpenLevelUpEven(int userLevel, int rewardBlockLevel) {
    return OpenFilled<PanelLevelUpEven>(PanelType::LEVEL_UP_EVEN, userLevel, rewardBlockLevel);
}

GameDialogs::Panel AppGameDialogs::OpenLevelUpOdd(int userLevel, ChestProduct reward) {
    return OpenFilled<PanelLevelUpOdd>(PanelType::LEVEL_UP_ODD, userLevel, reward);
}

GameDialogs::Panel AppGameDialogs::OpenAttend(int day, const std::string& today) {
    return OpenFilled<PanelAttend>(PanelType::ATTEND, day, today);
}

// Opens nothing; it only stores the choice in the application's shared flags.
void AppGameDialogs::SetUsePausePanel(bool usePausePanel) {
    G::flags().usePausePanel = usePausePanel;
}

}  // namespace Tarvo
