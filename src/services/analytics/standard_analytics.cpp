/*
 * Turns each standard operation into an event name and a set of text parameters, and the events
 * that may be logged into JSON records for the host. Small helpers build the parameters: About
 * names the subject under "cid", Outcome adds "success", and WithTrade adds the amount and place.
 * The results meet in TrackCustomEvent, which asks CanLogging() before it calls Record. Errors
 * take a path of their own through ReportError, which a provider may redirect.
 */
#include "services/analytics/standard_analytics.h"

#include <fmt/format.h>

#include "core/device/stack_trace.h"
#include "core/json/json.h"
#include "core/text/format.h"
#include "core/time/time_util.h"
#include "engine/host/analytics_sink.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

// Takes the parameters by value, so the caller's set stays as it was.
TextParameters About(const std::string& id, TextParameters parameters = {}) {
    return parameters.Set("cid", id);
}

// Success is written as the text "1" or "0", since these parameters hold only text.
TextParameters Outcome(const std::string& id, bool success, const TextParameters& parameters = {}) {
    return About(id, parameters).Set("success", success ? "1" : "0");
}

// An empty place is left out, but the amount is written even when it is 0.
TextParameters WithTrade(TextParameters parameters, int amount, const std::string& where) {
    return parameters.SetUnlessEmpty("where", where).Set("amount", ToText(amount));
}

// The place is written even when empty, whereas an empty description is left out.
TextParameters ErrorParameters(const std::string& code, const std::string& where,
                               const std::string& description) {
    return About(code).Set("where", where).SetUnlessEmpty("description", description);
}

std::string PlayingId(int gameId) {
    return Format("PLAYING_{0}", gameId);
}

}  // namespace

// The kind becomes a key of the record: kind "event" with name "LOGIN" gives "event": "LOGIN"
// beside "time" and "params". A new kind must therefore not be called "time" or "params".
// CanLogging() is not asked here, so that test is the caller's task.
void StandardAnalytics::Record(const char* kind, const std::string& name,
                               const TextParameters& parameters) {
    Host::current().analytics().Append(
        Json::Serialize(JsonMap{{"time", TimeUtil::GetTimeStamp64()},
                                {kind, name},
                                {"params", ConvertParameters(parameters)}}));
}

void StandardAnalytics::TrackClientError(const std::string& code, const std::string& where,
                                         const std::string& desc) {
    ReportError(EVENT_ERROR_CLIENT, ErrorParameters(code, where, desc));
}

void StandardAnalytics::TrackServerError(const std::string& code, const std::string& where,
                                         const std::string& desc) {
    ReportError(EVENT_ERROR_SEREVR, ErrorParameters(code, where, desc));
}

// Travels as a client error, so a provider's override of TrackClientError sees it too. Name
// "IOError" and reason "disk full" give the place "IOError: disk full", with CUSTOM_EXCEPTION as
// the code.
void StandardAnalytics::RecordCustomException(const std::string& name, const std::string& reason,
                                              const std::string& stackTrace) {
    TrackClientError(EVENT_CUSTOM_EXCEPTION, name + ": " + reason,
                     EngineUtil::ParseStackTraceToString(stackTrace));
}

// The user goes under "user_id" and not "cid", unlike the subjects of the other standard events.
void StandardAnalytics::TrackLogin(const std::string& uid, const std::string& platformType) {
    TrackCustomEvent(EVENT_LOGIN,
                     TextParameters().Set("user_id", uid).SetUnlessEmpty("platform", platformType));
}

void StandardAnalytics::TrackView(const std::string& view, const std::string& extra) {
    TrackCustomEvent(EVENT_PAGE_VIEW, About(view).SetUnlessEmpty("extra", extra));
}

void StandardAnalytics::TrackPromotionClickDownload(const std::string& appId) {
    TrackCustomEvent(EVENT_PROMOTION_CLICK, About(appId));
}

void StandardAnalytics::TrackPromotionInstalled(const std::string& appId) {
    TrackCustomEvent(EVENT_PROMOTION_INSTALLED, About(appId));
}

void StandardAnalytics::TrackSocial(const std::string& action, int amount) {
    TrackCustomEvent(EVENT_SOCIAL, About(action).Set("amount", ToText(amount)));
}

void StandardAnalytics::TrackBuy(const std::string& item, int amount, const std::string& where) {
    TrackCustomEvent(EVENT_BUY, WithTrade(About(item), amount, where));
}

// Differs from TrackBuy by its event name and by "success", which is "1" here and absent there.
void StandardAnalytics::TrackBuyComplete(const std::string& item, int amount,
                                         const std::string& where) {
    TrackCustomEvent(EVENT_BUY_COMPLETE, WithTrade(Outcome(item, true), amount, where));
}

void StandardAnalytics::TrackUse(const std::string& item, int amount, const std::string& where) {
    TrackCustomEvent(EVENT_USE, WithTrade(Outcome(item, true), amount, where));
}

void StandardAnalytics::TrackTutorial(int tutorialId) {
    TrackCustomEvent(EVENT_TUTORIAL_COMPLETE, Outcome(Format("TUTO_{0}", tutorialId), true));
}

// For tutorial 3 the start gives "cid" "TUTO_SE_3" with "success" "0", and the end gives the same
// "cid" with "1". TrackTutorial uses "TUTO_3", which keeps it apart from such a pair.
void StandardAnalytics::TrackTutorialStart(int tutorialId) {
    TrackCustomEvent(EVENT_TUTORIAL_COMPLETE, Outcome(Format("TUTO_SE_{0}", tutorialId), false));
}

void StandardAnalytics::TrackTutorialEnd(int tutorialId) {
    TrackCustomEvent(EVENT_TUTORIAL_COMPLETE, Outcome(Format("TUTO_SE_{0}", tutorialId), true));
}

void StandardAnalytics::TrackPlaying(int gameId) {
    TrackCustomEvent(EVENT_GAME_PLAYING, Outcome(PlayingId(gameId), true));
}

// Carries no "success" at all, which is what sets it apart from TrackPlaying under the same event
// name.
void StandardAnalytics::TrackPlayingStart(int gameId) {
    TrackCustomEvent(EVENT_GAME_PLAYING, About(PlayingId(gameId)));
}

void StandardAnalytics::TrackWatchAds(const std::string& view, const TextParameters& parameters) {
    TrackCustomEvent(EVENT_WATCH, About(view, parameters));
}

void StandardAnalytics::TrackWatchAdsComplete(const std::string& view,
                                              const TextParameters& parameters) {
    TrackCustomEvent(EVENT_WATCH_COMPLETE, About(view, parameters));
}

// The score is text with two decimals, so 7.5 becomes "7.50". The caller's own parameters are kept
// beside it.
void StandardAnalytics::TrackPlayingEnd(int gameId, float score, bool clear,
                                        const TextParameters& parameters) {
    TrackCustomEvent(
        EVENT_GAME_CLEAR,
        Outcome(PlayingId(gameId), clear, parameters).Set("score", fmt::format("{:.2f}", score)));
}

// An event that comes while CanLogging() is false is dropped, not kept for later.
void StandardAnalytics::TrackCustomEvent(const std::string& eventName,
                                         const TextParameters& parameters) {
    if (CanLogging()) Record("event", eventName, parameters);
}

}  // namespace Tarvo
