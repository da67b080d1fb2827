/*
 * Offers one function for each thing worth reporting, so that callers pass a location, a button or
 * a stage and, except in ReportButtonAction, no event name. An ad's click, show and end are
 * separate events that share only the location; nothing here checks their order or that each one
 * follows.
 */
#pragma once

#include <string>

#include "services/analytics/analytic_vocabulary.h"
#include "storage/game/economy_types.h"
#include "storage/game/milestones.h"

/// Turns what happens in the game into analytics events.
namespace Tarvo::AnalyticHelper {

/// The end of a stage of the launch carries the milliseconds since its start.
void ReportSplash(int id, bool isStart);
// Reads the id, name and type from SocialControl at the moment of the call, so the sign-in has to
// be complete by then.
void ReportLogin();

void ReportRewardAdClick(const std::string& location);
void ReportRewardAdShow(const std::string& location, int elapsed);
void ReportRewardAdEnd(const std::string& location, bool success);

void ReportInterstitialAdClick(const std::string& location);
void ReportInterstitialAdShow(const std::string& location, int elapsed);
void ReportInterstitialAdEnd(const std::string& location, bool success);

void ReportCrossPromotionView(const std::string& location, const std::string& app);
void ReportCrossPromotionClick(const std::string& location, const std::string& app);

// Sends the click alone; the opening and the end still need their own reports.
inline void ReportInterstitialAd(const std::string& location) {
    ReportInterstitialAdClick(location);
}
// Sends the click and not the view.
inline void ReportCrossPromotion(const std::string& location, const std::string& app) {
    ReportCrossPromotionClick(location, app);
}

void ReportBuy(const std::string& product, int amount, const std::string& location);
// The amount comes from the product itself, so there is none to pass.
void ReportBuy(const ProductInfo& product, const std::string& location);
void ReportUse(const std::string& product, int amount);
void ReportUse(const ProductInfo& product);

/// `action` is one of the `EventNames`.
void ReportButtonAction(const std::string& action, const std::string& button);
void ReportReviewAction(const std::string& button);
void ReportTutorialAction(TutorialTypes type, bool isStart);

void ReportGameStart(int stage);
void ReportGameContinue(int stage, const std::string& continueType);
void ReportGameFail(int stage);
void ReportGameClear(int stage);

}  // namespace Tarvo::AnalyticHelper
