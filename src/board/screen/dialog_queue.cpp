#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelGame::AddPanelQueue(Opener opener) {
    panelQueue_.push_back(std::move(opener));
    CheckPanelQueue();
}

/// Opens the next queued dialog, but never over another one or during a turn.
void PanelGame::CheckPanelQueue() {
    while (!isWaitingDropAndHit_ && isTopPanel()) {
        if (panelQueue_.empty()) {
            onFinishedPanelQueue_.CallOnce();
            return CheckItemMode();
        }
        const Opener opener = std::move(panelQueue_.front());
        panelQueue_.pop_front();
        if (const Panel dialog = opener()) {
            return dialog->onClosed.AddOnce({this, &PanelGame::CheckPanelQueue});
        }
    }
}

/// A dialog that could not be opened counts as closed, so that the game goes on without it.
void PanelGame::AfterClose(const Panel& dialog, Action next) {
    dialog ? dialog->onClose.AddOnce(std::move(next)) : next();
}

bool PanelGame::CanOpenPanel() const {
    return model_ && !isClear_ && levelMax_ < goal_ && !model_->isItemMode && !waitNextStage_ &&
           isTopPanel();
}

void PanelGame::ReportButton(const char* button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, button);
}

void PanelGame::OnClick_Pause() {
    if (!CanOpenPanel()) return;
    ReportButton(AnalyticHelper::InGameActions::pause);
    OnAppPause();
}

void PanelGame::OnClick_Shop() {
    if (!CanOpenPanel()) return;
    ReportButton(AnalyticHelper::InGameActions::shop);
    const Action showChosenChef(this, [this, before = GameData::instance().GetSelectedChef()] {
        if (waitNextStage_) return;
        const int chef = GameData::instance().GetSelectedChef();
        if (chef != before) env->SetChef(chef);
        CheckPanelQueue();
    });
    const Panel shop = dialogs->Open(PanelType::SHOP);
    // The pointer's dim goes under the shop's once the shop has come, so that the board does not
    // show between the two.
    if (shop) {
        shop->onStart.AddOnce({this, &PanelGame::DismissShopTutorial});
    } else {
        DismissShopTutorial();
    }
    AfterClose(shop, showChosenChef);
}

}  // namespace Tarvo
