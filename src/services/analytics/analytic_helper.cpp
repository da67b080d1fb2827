/*
 * Builds the game's analytics events and hands them to AnalyticControl. Most reports go through
 * Send as custom events whose values are all texts, while logins, purchases and uses call the
 * provider's dedicated methods. The only state is the table of splash start times, which
 * ReportSplash writes at a start and reads for the elapsed time.
 */
#include "services/analytics/analytic_helper.h"

#include "core/singletons/game_context.h"
#include "core/text/format.h"
#include "engine/base/time.h"
#include "engine/math/rounding.h"
#include "services/analytics/analytic_control.h"
#include "services/social/social_control.h"

namespace Tarvo::AnalyticHelper {
namespace {

// The table lives in the game state under a type local to this function, so no other code can name
// that type and reach it.
std::map<int, double>& splashStarts() {
    struct Starts {
        std::map<int, double> byStep;
    };
    return GameState<Starts>().byStep;
}

void Send(const std::string& eventName, const TextParameters& parameters) {
    AnalyticControl::TrackCustomEvent(eventName, parameters);
}

// Yes-or-no values are sent as the text 1 or 0.
std::string Flag(bool value) {
    return value ? "1" : "0";
}

}  // namespace

void ReportSplash(int id, bool isStart) {
    // A repeated start overwrites the earlier time, and an end leaves the entry in place, so a
    // second end measures from the same start.
    if (isStart) splashStarts()[id] = Time::real();
    const auto start = splashStarts().find(id);
    // A start finds the entry it has just written and reports about 0; an end without a start
    // reports 0 instead of failing.
    const double seconds = start == splashStarts().end() ? 0 : Time::real() - start->second;
    // Seconds become whole milliseconds: step 2 started at 10.0 and ended at 11.25 gives 1.25,
    // sent as SPLASH2_END with an elapsed of 1250.
    Send(Format("SPLASH{0}_{1}", id, isStart ? "START" : "END"),
         {{"elapsed", ToText(RoundToInt(static_cast<float>(seconds) * 1000))}});
}

void ReportLogin() {
    const SocialControl& social = SocialControl::instance();
    // The user is set before the login is tracked, so a provider that ties events to its current
    // user has the right one by then.
    AnalyticControl::SetUserId(social.userId(), social.userName());
    AnalyticControl::TrackLogin(social.userId(), social.type());
}

void ReportRewardAdClick(const std::string& location) {
    Send(EventNames::AD_CLICK, {{"name", location}});
}

void ReportRewardAdShow(const std::string& location, int elapsed) {
    // The elapsed time is sent as the caller gives it, with no change of unit.
    Send(EventNames::AD_OPEN, {{"name", location}, {"elapsed", ToText(elapsed)}});
}

void ReportRewardAdEnd(const std::string& location, bool success) {
    Send(EventNames::AD_END, {{"name", location}, {"success", Flag(success)}});
}

// Interstitials use the VIDEO events and rewarded ads the AD events; the words alone do not show
// this.
void ReportInterstitialAdClick(const std::string& location) {
    Send(EventNames::VIDEO_CLICK, {{"name", location}});
}

void ReportInterstitialAdShow(const std::string& location, int elapsed) {
    Send(EventNames::VIDEO_OPEN, {{"name", location}, {"elapsed", ToText(elapsed)}});
}

void ReportInterstitialAdEnd(const std::string& location, bool success) {
    // The end of an interstitial goes out as VIDEO_SHOW, and its opening as VIDEO_OPEN.
    Send(EventNames::VIDEO_SHOW, {{"name", location}, {"success", Flag(success)}});
}

void ReportCrossPromotionView(const std::string& location, const std::string& app) {
    Send(EventNames::CROSSPROMOTION_VIEW, {{"name", location}, {"app", app}});
}

void ReportCrossPromotionClick(const std::string& location, const std::string& app) {
    Send(EventNames::CROSSPROMOTION_CLICK, {{"name", location}, {"app", app}});
}

void ReportBuy(const std::string& product, int amount, const std::string& location) {
    AnalyticControl::TrackBuy(product, amount, location);
}

void ReportBuy(const ProductInfo& product, const std::string& location) {
    ReportBuy(product.ToString(), product.amount, location);
}

void ReportUse(const std::string& product, int amount) {
    AnalyticControl::TrackUse(product, amount, "");
}

void ReportUse(const ProductInfo& product) {
    ReportUse(product.ToString(), product.amount);
}

void ReportButtonAction(const std::string& action, const std::string& button) {
    // The action becomes the event's name and the button its parameter: REVIEW_ACTION with star5
    // sends the event REVIEW_ACTION whose `button` is star5.
    Send(action, {{"button", button}});
}

void ReportReviewAction(const std::string& button) {
    ReportButtonAction(EventNames::REVIEW_ACTION, button);
}

void ReportTutorialAction(TutorialTypes type, bool isStart) {
    Send(isStart ? EventNames::TUTORIAL_START : EventNames::TUTORIAL_END,
         {{"type", std::string(Tarvo::NameOf(type))}});
}

void ReportGameStart(int stage) {
    Send(EventNames::STAGE_START, {{"stage", ToText(stage)}});
}

void ReportGameContinue(int stage, const std::string& continueType) {
    // The way of continuing travels under the key `name`, which the ad events use for a location.
    Send(EventNames::STAGE_CONTINUE, {{"stage", ToText(stage)}, {"name", continueType}});
}

void ReportGameFail(int stage) {
    Send(EventNames::STAGE_FAIL, {{"stage", ToText(stage)}});
}

void ReportGameClear(int stage) {
    Send(EventNames::STAGE_CLEAR, {{"stage", ToText(stage)}});
}

}  // namespace Tarvo::AnalyticHelper
