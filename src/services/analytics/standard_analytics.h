/*
 * Sits between the provider interface and the concrete providers, which have to say when they can
 * log and may change how errors are recorded. Answering StringString makes the inherited object
 * overloads convert their parameters and call the text overrides declared here. The using
 * declarations keep those object overloads visible, as an override of one overload would otherwise
 * hide the rest.
 */
#pragma once

#include "services/analytics/analytics_impl.h"

namespace Tarvo {

/// What the recording providers share: the standard events' parameters, and the way to the host.
class StandardAnalytics : public AnalyticsImpl {
public:
    AnalyticParameterType parameterType() const override {
        return AnalyticParameterType::StringString;
    }
    // Asked anew at each event, so a provider may start to log at any moment. FirebaseImpl answers
    // with its readiness, FlurryImpl with true.
    virtual bool CanLogging() const = 0;

    void TrackClientError(const std::string& code, const std::string& where,
                          const std::string& desc) override;
    void TrackServerError(const std::string& code, const std::string& where,
                          const std::string& desc) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override;
    // Joins the two trace forms by making text of the object, so a provider has only the text form
    // to override.
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const StackTrace& stackTrace) override {
        RecordCustomException(name, reason, stackTrace.ToString());
    }
    void TrackLogin(const std::string& uid, const std::string& platformType) override;
    void TrackView(const std::string& view, const std::string& extra) override;
    void TrackPromotionClickDownload(const std::string& appId) override;
    void TrackPromotionInstalled(const std::string& appId) override;
    void TrackSocial(const std::string& action, int amount) override;
    void TrackBuy(const std::string& item, int amount, const std::string& where) override;
    void TrackBuyComplete(const std::string& item, int amount, const std::string& where) override;
    void TrackUse(const std::string& item, int amount, const std::string& where) override;
    void TrackTutorial(int tutorialId) override;
    void TrackTutorialStart(int tutorialId) override;
    void TrackTutorialEnd(int tutorialId) override;
    void TrackPlaying(int gameId) override;
    void TrackPlayingStart(int gameId) override;

    using AnalyticsImpl::TrackCustomEvent;
    using AnalyticsImpl::TrackPlayingEnd;
    using AnalyticsImpl::TrackWatchAds;
    using AnalyticsImpl::TrackWatchAdsComplete;
    void TrackWatchAds(const std::string& view, const TextParameters& parameters) override;
    void TrackWatchAdsComplete(const std::string& view, const TextParameters& parameters) override;
    void TrackPlayingEnd(int gameId, float score, bool clear,
                         const TextParameters& parameters) override;
    // The standard events end here, so an override would affect them all, along with errors that
    // ReportError leaves on its default path.
    void TrackCustomEvent(const std::string& eventName, const TextParameters& parameters) override;

protected:
    /// Gives the host one record of a kind such as "event", "error" or "user".
    static void Record(const char* kind, const std::string& name,
                       const TextParameters& parameters = {});

    // By default an error is an event like others and is dropped while CanLogging() is false.
    // FlurryImpl overrides this to write an "error" record directly, without that test.
    virtual void ReportError(const std::string& id, const TextParameters& parameters) {
        TrackCustomEvent(id, parameters);
    }
};

}  // namespace Tarvo
