/*
 * Poses the reward, purchase, advert and review panels. PushOverTitle does the common start and
 * hands back the panel, so that a pose can fill it through Init before running more frames. Reward
 * and Waiting build entries whose panel type also serves as the exhibit's name.
 */
#include "app/dialogs/ads/ad_panels.h"
#include "app/dialogs/rewards/panel_reward_attend.h"
#include "app/dialogs/rewards/v_panel_confirm_buy.h"
#include "gallery/exhibit.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

using enum ProductItemType;

// Name the concrete panel class when the pose has to call its Init; the default is enough for
// panels that are only shown.
template <class Panel = UIPanelController>
Ref<Panel> PushOverTitle(Driver& driver, const char* type) {
    driver.Set("_AGREEMENT_SHOW", 1);
    driver.RunFrames(300);
    GameData::instance().IncrCoin(1250);
    return UINavigationController::instance()->PushPanel<Panel>(type);
}

// The frame count is chosen per panel, from 50 to 240, and decides which moment of it is pictured.
ExhibitEntry Reward(const char* type, ProductItemType item, int amount, int frames) {
    // Captured by value, as the parameters are gone by the time the pose runs.
    return {type, {[=](Driver& driver) {
                PushOverTitle<VPanelCompleteBuy>(driver, type)
                    ->Init({.type = item, .amount = amount, .price = {}});
                driver.RunFrames(frames);
            }}};
}

/// The panel as it looks while the network is slow.
ExhibitEntry Waiting(const char* type) {
    return {type, {[=](Driver& driver) {
                // Set before the panel is pushed, so that a load it starts already meets the
                // delay.
                driver.host().ads().script.loadSeconds = 60;
                PushOverTitle(driver, type);
                driver.RunFrames(60);
            }}};
}

const ExhibitEntry ENTRIES[] = {
    Waiting(PanelType::AD_VIDEO),
    Waiting(PanelType::AD_INTERSTITIAL),
    Reward(PanelType::COMPLETE_BUY_ITEM, bomb, 3, 50),
    Reward(PanelType::REWARD_COIN, coin, 120, 150),
    Reward(PanelType::REWARD_CHEF, chef, 1, 60),
    Reward(PanelType::REWARD_CHEST, bomb, 1, 90),
    Reward(PanelType::REWARD_CHEST_MORE, coin, 200, 118),
    Reward(PanelType::REWARD_LEVELUP_CHEST, coin, 150, 240),
    Reward(PanelType::REWARD_LEVELUP_CHEST_MORE, shuffle, 2, 100),
    {PanelType::REWARD_ATTEND, {[](Driver& driver) {
         PushOverTitle<PanelRewardAttend>(driver, PanelType::REWARD_ATTEND)
             ->Init({{shuffle, 3}, {bomb, 3}}, 2);
         driver.RunFrames(60);
     }}},
    {PanelType::NEED_COIN, {[](Driver& driver) {
         PushOverTitle(driver, PanelType::NEED_COIN);
         // Takes back most of the 1250 coins PushOverTitle added, leaving 40 of them, while the
         // panel is already up.
         GameData::instance().IncrCoin(-1210);
         driver.RunFrames(60);
     }}},
    {PanelType::CONFIRM_BUY, {[](Driver& driver) {
         PushOverTitle<VPanelConfirmBuy>(driver, PanelType::CONFIRM_BUY)
             ->Init({.type = bomb, .amount = 3, .price = {MoneyType::coin, 150}});
         driver.RunFrames(60);
     }}},
    {PanelType::REVIEW, {[](Driver& driver) {
         PushOverTitle(driver, PanelType::REVIEW);
         driver.RunFrames(30);
         // The first 30 frames bring the panel up before the click, and the next 30 let it respond
         // to the fourth star.
         driver.Click("btnStar4");
         driver.RunFrames(30);
     }}},
};

}  // namespace
}  // namespace Tarvo
