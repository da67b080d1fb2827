/*
 * Keeps track of the hints that the player still needs. Steps completed by playing sit in a
 * pending list, while the pointers at the shop and at the level-up button have a flag each.
 * LoadTutorialFlags fills both from the stored data and has to run before the rest can answer
 * correctly. UpdateTutorialState then shows or hides the pointers, with the shop's taking
 * precedence.
 */
#include "board/screen/panel_game.h"
#include "core/collections/list_extension.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "scene/objects/scene_object_extension.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"
#include "ui/util/widget_util.h"

namespace Tarvo {
namespace {

using SceneObjectExtension::ToggleActive;

constexpr const char* SHOP_FLAG = "SHOP";
constexpr const char* LEVEL_UP_FLAG = "LEVEL_UP";

/// The falling unit waits until the pointer's dialog has been seen.
void TogglePointer(SceneObject& pointer, bool isShown) {
    WidgetUtil::FadeActive(pointer, isShown);
    if (isShown) Tweens::PauseAll();
}

}  // namespace

// The list starts with the full set and loses the steps whose flag is stored, so what remains is
// what the player has yet to do.
void PanelGame::LoadTutorialFlags() {
    const GameData& data = GameData::instance();
    pendingTutorialSteps_ = {TutorialStep::first_move, TutorialStep::first_drop,
                             TutorialStep::first_merge, TutorialStep::first_clear_64,
                             TutorialStep::first_clear_256};
    std::erase_if(pendingTutorialSteps_,
                  [&](TutorialStep step) { return data.IsSetTutorialFlag(step); });
    needShopTutorial_ = !data.IsSetTutorialFlag(SHOP_FLAG);
    needLevelUpTutorial_ = !data.IsSetTutorialFlag(LEVEL_UP_FLAG);
}

bool PanelGame::IsPending(TutorialStep step) const {
    return ListExtension::Has(pendingTutorialSteps_, step);
}

void PanelGame::CompleteTutorialStep(TutorialStep step) {
    // Erasing nothing means that the step was done before, so its flag is written and reported
    // only once.
    if (std::erase(pendingTutorialSteps_, step) == 0) return;
    GameData::instance().SetTutorialFlag(step);
    AnalyticHelper::ReportTutorialAction(step, false);
}

void PanelGame::DismissShopTutorial() {
    // The flag is written on the first dismissal only, but the pointer is faded out on each call.
    if (std::exchange(needShopTutorial_, false)) GameData::instance().SetTutorialFlag(SHOP_FLAG);
    WidgetUtil::FadeActive(*widShopTutorial, false);
}

void PanelGame::DismissLevelUpTutorial() {
    if (std::exchange(needLevelUpTutorial_, false)) {
        GameData::instance().SetTutorialFlag(LEVEL_UP_FLAG);
    }
    WidgetUtil::FadeActive(*widLevelUpTutorial, false);
}

bool PanelGame::isPointerShown() const {
    return widShopTutorial->activeSelf() || widLevelUpTutorial->activeSelf();
}

// The shop button is refreshed even when the player cannot interact, the pointers only when they
// can. While the shop pointer is up, the level-up button and its pointer are left as they are, so
// the two are not put up together.
void PanelGame::UpdateTutorialState() {
    const bool canInteraction = CanInteraction(false);
    const bool pointsAtShop = UpdateShopTutorialState(CanUnlockShop(), canInteraction);
    if (canInteraction && !pointsAtShop) UpdateLevelUpTutorialState(CanLevelUp());
}

/// Until the first visit a chef's price stays put, so it is looked up only when the coins change.
bool PanelGame::CanUnlockShop() {
    // After the first visit the shop button is no longer tied to a price, and the lookup is
    // skipped.
    if (!needShopTutorial_) return true;
    GameData& data = GameData::instance();
    // The exchange stores the new amount and yields the old one. Going from 120 coins to 150
    // triggers a lookup, while staying at 150 returns the remembered answer.
    if (std::exchange(coinsAtChefCheck_, data.GetCoin()) != data.GetCoin()) {
        // Reset before the guarded call, so that a lookup that fails counts as no and is not
        // repeated until the coins change.
        canBuyChef_ = false;
        Guarded([&] { canBuyChef_ = data.CheckHasBuyableChef(); });
    }
    return canBuyChef_;
}

/// Returns whether the pointer was put up.
bool PanelGame::UpdateShopTutorialState(bool canUnlockShop, bool canInteraction) {
    ToggleActive(btnShop, canUnlockShop);
    // False here means only that no pointer was put up in this call. One that is already showing
    // stays as it is.
    if (!canInteraction) return false;
    const bool points = canUnlockShop && needShopTutorial_;
    TogglePointer(*widShopTutorial, points);
    return points;
}

void PanelGame::UpdateLevelUpTutorialState(bool canLevelUp) {
    ToggleActive(widLevelUp, canLevelUp);
    TogglePointer(*widLevelUpTutorial, canLevelUp && needLevelUpTutorial_);
}

}  // namespace Tarvo
