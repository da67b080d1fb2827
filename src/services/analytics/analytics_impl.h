/*
 * Gives the analytics providers one set of reporting operations whose defaults record nothing, so
 * that a provider overrides just those it can use. Operations that take extra parameters come in
 * an object form and a text form. The default of each form asks parameterType() and, if the
 * provider takes the other form, converts the parameters and calls that overload virtually. A
 * provider therefore has to override the form it names, while a caller may use either. Readiness
 * is kept in isInitialized_, which a derived class sets once it can work.
 */
#pragma once

#include <map>
#include <string>

#include "core/device/stack_trace.h"
#include "services/analytics/analytic_parameters.h"

namespace Tarvo {

using AnalyticOptions = std::map<std::string, std::string>;

/// The form of parameters that a provider accepts.
enum class AnalyticParameterType { Any, StringString, StringObject };

/// Base of the analytics providers. It does nothing but hand parameters of the form that a provider
/// does not accept to the operation of the other form.
class AnalyticsImpl {
public:
    // These strings go into the records as they stand, so changing one changes what a reader of
    // the records has to look for.
    static constexpr const char* EVENT_ERROR_CLIENT = "ERROR_CLIENT";
    static constexpr const char* EVENT_ERROR_SEREVR = "ERROR_SEREVR";
    // StandardAnalytics passes this one as the code of a client error, so it ends up under "cid"
    // and not as the event's name.
    static constexpr const char* EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
    static constexpr const char* EVENT_LOGIN = "LOGIN";
    static constexpr const char* EVENT_PAGE_VIEW = "PAGE_VIEW";
    static constexpr const char* EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
    static constexpr const char* EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
    static constexpr const char* EVENT_SOCIAL = "SOCIAL";
    static constexpr const char* EVENT_WATCH = "WATCH";
    static constexpr const char* EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
    static constexpr const char* EVENT_BUY = "BUY";
    static constexpr const char* EVENT_BUY_COMPLETE = "BUY_COMPLETE";
    static constexpr const char* EVENT_USE = "USE";
    // StandardAnalytics uses this for the start of a tutorial as well as its end, and tells the
    // two apart by "success".
    static constexpr const char* EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
    static constexpr const char* EVENT_GAME_PLAYING = "GAME_PLAYING";
    // StandardAnalytics sends this for a game that was not cleared too, with "success" at "0".
    static constexpr const char* EVENT_GAME_CLEAR = "GAME_CLEAR";

    virtual ~AnalyticsImpl() = default;

    bool isInitialized() const { return isInitialized_; }
    // With Any neither default converts, so a provider that keeps this answer has to override both
    // forms to receive both.
    virtual AnalyticParameterType parameterType() const { return AnalyticParameterType::Any; }
    // Returns the provider itself so that calls can be chained. This default leaves
    // isInitialized() false.
    virtual AnalyticsImpl& Init(const AnalyticOptions& /*options*/) { return *this; }

    virtual void TrackClientError(const std::string& /*code*/, const std::string& /*where*/,
                                  const std::string& /*desc*/) {}
    virtual void TrackServerError(const std::string& /*code*/, const std::string& /*where*/,
                                  const std::string& /*desc*/) {}
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const std::string& /*stackTrace*/) {}
    // The two trace forms are not linked here, so a provider that overrides one alone gets nothing
    // through the other. StandardAnalytics joins them.
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const StackTrace& /*stackTrace*/) {}
    virtual void SetUserId(const std::string& /*uid*/, const std::string& /*name*/) {}
    virtual void TrackLogin(const std::string& /*uid*/, const std::string& /*platformType*/) {}
    virtual void TrackView(const std::string& /*view*/, const std::string& /*extra*/) {}
    virtual void TrackPromotionClickDownload(const std::string& /*appId*/) {}
    virtual void TrackPromotionInstalled(const std::string& /*appId*/) {}
    virtual void TrackSocial(const std::string& /*action*/, int /*amount*/) {}
    virtual void TrackBuy(const std::string& /*item*/, int /*amount*/,
                          const std::string& /*where*/) {}
    virtual void TrackBuyComplete(const std::string& /*item*/, int /*amount*/,
                                  const std::string& /*where*/) {}
    virtual void TrackUse(const std::string& /*item*/, int /*amount*/,
                          const std::string& /*where*/) {}
    virtual void TrackTutorial(int /*tutorialId*/) {}
    virtual void TrackTutorialStart(int /*tutorialId*/) {}
    virtual void TrackTutorialEnd(int /*tutorialId*/) {}
    virtual void TrackPlaying(int /*gameId*/) {}
    virtual void TrackPlayingStart(int /*gameId*/) {}

    // For a StringString provider the converted parameters select the text overload. If the
    // provider did not override that one, its default below would find wantsObjects() false and
    // stop, so the two defaults cannot call each other in a circle.
    virtual void TrackWatchAds(const std::string& view, const ObjectParameters& parameters) {
        if (wantsTexts()) TrackWatchAds(view, ConvertParameters(parameters));
    }
    virtual void TrackWatchAds(const std::string& view, const TextParameters& parameters) {
        if (wantsObjects()) TrackWatchAds(view, ConvertParameters(parameters));
    }

    virtual void TrackWatchAdsComplete(const std::string& view,
                                       const ObjectParameters& parameters) {
        if (wantsTexts()) TrackWatchAdsComplete(view, ConvertParameters(parameters));
    }
    virtual void TrackWatchAdsComplete(const std::string& view, const TextParameters& parameters) {
        if (wantsObjects()) TrackWatchAdsComplete(view, ConvertParameters(parameters));
    }

    // The game, score and outcome pass through unchanged, and an override of the accepted form
    // sees the same call whichever form the caller used.
    virtual void TrackPlayingEnd(int gameId, float score, bool clear,
                                 const ObjectParameters& parameters) {
        if (wantsTexts()) TrackPlayingEnd(gameId, score, clear, ConvertParameters(parameters));
    }
    virtual void TrackPlayingEnd(int gameId, float score, bool clear,
                                 const TextParameters& parameters) {
        if (wantsObjects()) TrackPlayingEnd(gameId, score, clear, ConvertParameters(parameters));
    }

    // Object parameters given to a StringString provider are converted once and reach its text
    // override; text parameters reach that override directly.
    virtual void TrackCustomEvent(const std::string& eventName,
                                  const ObjectParameters& parameters) {
        if (wantsTexts()) TrackCustomEvent(eventName, ConvertParameters(parameters));
    }
    virtual void TrackCustomEvent(const std::string& eventName, const TextParameters& parameters) {
        if (wantsObjects()) TrackCustomEvent(eventName, ConvertParameters(parameters));
    }

protected:
    // The derived class decides when it is ready: FlurryImpl sets this in Init, FirebaseImpl only
    // when its check has passed.
    bool isInitialized_ = false;

private:
    // At most one of these two tests is true, since parameterType() gives a single answer. With
    // Any both are false.
    bool wantsTexts() const { return parameterType() == AnalyticParameterType::StringString; }
    bool wantsObjects() const { return parameterType() == AnalyticParameterType::StringObject; }
};

/// Providers that record nothing.
class FabricImpl : public AnalyticsImpl {};
class FacebookImpl : public AnalyticsImpl {};
class GoogleImpl : public AnalyticsImpl {};
class EngineAnalyticsImpl : public AnalyticsImpl {};

}  // namespace Tarvo
