/*
 * Links each panel type to the function that builds it. Only the functions are stored, so no panel
 * is built while the table is filled, and each builder receives the root object when its panel is
 * made. A new panel needs its type, a builder declared in the header and an entry here.
 */
#include "content/panels/panels.h"

#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/panel_type.h"

namespace Tarvo {

void RegisterPanels(PanelTemplates& table) {
    // Launch and title
    table.Add(PanelType::AGREEMENT, BuildAgreement);
    // The policy has a type of its own beside the agreement, so it can be opened later without
    // asking the agreement's questions again.
    table.Add(PanelType::PRIVACY_POLICY, BuildPrivacyPolicy);
    table.Add(PanelType::SOCIAL_LOGIN, BuildSocialLogin);
    table.Add(PanelType::LEADERBOARD, BuildLeaderboard);
    table.Add(PanelType::ACHIEVEMENTS, BuildAchievements);

    // Ads and rewards
    table.Add(PanelType::AD_VIDEO, BuildAdVideo);
    table.Add(PanelType::AD_INTERSTITIAL, BuildAdInterstitial);
    table.Add(PanelType::NEED_COIN, BuildNeedCoin);
    table.Add(PanelType::CONFIRM_BUY, BuildConfirmBuy);
    // The item offers of the shop dialog and the odd level-up panel name this type as their
    // feedback, so it has to stay in the table even though no menu entry leads to it here.
    table.Add(PanelType::COMPLETE_BUY_ITEM, BuildCompleteBuyItem);
    table.Add(PanelType::REWARD_COIN, BuildRewardCoin);
    table.Add(PanelType::REWARD_ATTEND, BuildRewardAttend);
    table.Add(PanelType::REWARD_CHEF, BuildRewardChef);
    table.Add(PanelType::REWARD_CHEST, BuildRewardChest);
    table.Add(PanelType::REWARD_CHEST_MORE, BuildRewardChestMore);
    table.Add(PanelType::REWARD_LEVELUP_CHEST, BuildRewardLevelupChest);
    // Shares its builder with REWARD_CHEST_MORE, so a change to that function alters both panels.
    // The first chest panels, in contrast, have a builder each.
    table.Add(PanelType::REWARD_LEVELUP_CHEST_MORE, BuildRewardChestMore);
    table.Add(PanelType::REVIEW, BuildReview);

    // During a run
    table.Add(PanelType::TUTORIAL, BuildTutorial);
    table.Add(PanelType::STAGE_START, BuildStageStart);
    table.Add(PanelType::STAGE_CLEAR, BuildStageClear);
    // The even and odd panels are separate types with separate builders, although level_up.cpp
    // makes most of both in one shared function.
    table.Add(PanelType::LEVEL_UP_EVEN, BuildLevelUpEven);
    table.Add(PanelType::LEVEL_UP_ODD, BuildLevelUpOdd);
    table.Add(PanelType::ITEM_BUY, BuildItemBuy);
    table.Add(PanelType::ITEM_USE, BuildItemUse);
    table.Add(PanelType::GAME_OVER, BuildGameOver);
    table.Add(PanelType::CONFIRM_RESTART, BuildConfirmRestart);
    table.Add(PanelType::RESUME, BuildResume);

    // Menus
    table.Add(PanelType::OPTION, BuildOption);
    table.Add(PanelType::PAUSE, BuildPause);
    table.Add(PanelType::SELECT_STAGE, BuildSelectStage);
    table.Add(PanelType::SHOP, BuildShop);
    table.Add(PanelType::ATTEND, BuildAttend);
    table.Add(PanelType::BOOK, BuildBook);
}

}  // namespace Tarvo
