/*
 * Steps through the pages in order, each with the environment's overlay of the same index. Init
 * has to supply the environment before OnStart shows page 0. The step past the last page records
 * the tutorial as shown and closes.
 */
#include "app/dialogs/stage/panel_tutorial.h"

#include "board/environment/game_environment.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelTutorial::Init(GameEnvironment& environment) {
    env = environment;
}

void PanelTutorial::OnStart() {
    for (const Ref<Button>& next : btnNext) next->onClick.Add({this, &PanelTutorial::OnClick_Next});
    ShowPage();
}

void PanelTutorial::ShowPage() {
    if (pageIndex_ > 0) widPages[pageIndex_ - 1]->object().SetActive(false);
    widPages.at(pageIndex_)->object().SetActive(true);
    env->ShowTutorial(pageIndex_);
    TaskUtil::DelayCall(delay, {this, [this] { isReady_ = true; }});
}

void PanelTutorial::OnClick_Next() {
    // Taking the flag lets one tap turn one page; after the last page it stays false, so further
    // taps do nothing.
    if (!std::exchange(isReady_, false)) return;
    if (++pageIndex_ < std::ssize(widPages)) return ShowPage();

    constexpr auto STEP = AnalyticHelper::TutorialTypes::tutorial_show;
    GameData::instance().SetTutorialFlag(STEP);
    AnalyticHelper::ReportTutorialAction(STEP, false);
    env->HideTutorial();
    Close();
}

}  // namespace Tarvo
