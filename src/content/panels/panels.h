/*
 * Declares the panel builders and the function that enters them in the navigator's table. The
 * builders all have the same signature, which lets them be stored side by side and called without
 * knowing which panel they make.
 */
#pragma once

namespace Tarvo {

// Declarations are enough here, since the functions take these types only by reference. The source
// files include the full definitions, and this header stays light for those that include it.
struct PanelTemplates;
class SceneObject;

/// Fills the navigator's table with the template of every panel that can be pushed.
void RegisterPanels(PanelTemplates& table);

// Each of these builds one panel on `root`.
void BuildOption(SceneObject& root);
// Shares its sound and other switches with BuildOption through BuildSwitches, so both panels must
// offer the fields that it fills.
void BuildPause(SceneObject& root);
void BuildSelectStage(SceneObject& root);
void BuildShop(SceneObject& root);
void BuildAttend(SceneObject& root);
void BuildBook(SceneObject& root);
void BuildTutorial(SceneObject& root);
void BuildStageStart(SceneObject& root);
void BuildStageClear(SceneObject& root);
// This and BuildLevelUpOdd differ only in the reward, and share the level view, the offer and the
// refusal.
void BuildLevelUpEven(SceneObject& root);
void BuildLevelUpOdd(SceneObject& root);
void BuildItemBuy(SceneObject& root);
void BuildItemUse(SceneObject& root);
void BuildGameOver(SceneObject& root);
void BuildConfirmRestart(SceneObject& root);
void BuildResume(SceneObject& root);
void BuildAgreement(SceneObject& root);
void BuildPrivacyPolicy(SceneObject& root);
void BuildSocialLogin(SceneObject& root);
void BuildAdVideo(SceneObject& root);
void BuildAdInterstitial(SceneObject& root);
void BuildNeedCoin(SceneObject& root);
void BuildConfirmBuy(SceneObject& root);
void BuildCompleteBuyItem(SceneObject& root);
void BuildRewardCoin(SceneObject& root);
void BuildRewardAttend(SceneObject& root);
void BuildRewardChef(SceneObject& root);
void BuildRewardChest(SceneObject& root);
// Registered for two panel types, REWARD_CHEST_MORE and REWARD_LEVELUP_CHEST_MORE, so it must suit
// both.
void BuildRewardChestMore(SceneObject& root);
void BuildRewardLevelupChest(SceneObject& root);
void BuildReview(SceneObject& root);
void BuildLeaderboard(SceneObject& root);
void BuildAchievements(SceneObject& root);

}  // namespace Tarvo
