/*
 * Lets a caller treat several providers as one: each operation walks the list and repeats the call
 * with the same arguments, in the order in which the providers were added. Nothing is filtered or
 * converted here, because each provider decides for itself whether it can log and which form of
 * parameters it takes. Init is not passed on, so isInitialized() of the group stays false and says
 * nothing about its members. With an empty list a report goes nowhere. An operation added to the
 * base needs an override here too, or the base default would swallow it.
 */
#pragma once

#include <memory>
#include <vector>

#include "services/analytics/analytics_impl.h"

namespace Tarvo {

/// Hands every report to each of several providers, which whoever made them has initialized.
class MultiAnalyticsImpl : public AnalyticsImpl {
public:
    // The provider must not be null, since the loops call through it without a test. One added
    // twice gets each report twice. Returning the group lets several calls be chained.
    MultiAnalyticsImpl& AddImpl(std::shared_ptr<AnalyticsImpl> impl) {
        impls_.push_back(std::move(impl));
        return *this;
    }

    // Goes through the virtual call, so a provider's own extras run as well: FirebaseImpl also
    // writes its crash line.
    void TrackClientError(const std::string& code, const std::string& where,
                          const std::string& desc) override {
        for (const auto& impl : impls_) impl->TrackClientError(code, where, desc);
    }
    void TrackServerError(const std::string& code, const std::string& where,
                          const std::string& desc) override {
        for (const auto& impl : impls_) impl->TrackServerError(code, where, desc);
    }
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override {
        for (const auto& impl : impls_) impl->RecordCustomException(name, reason, stackTrace);
    }
    // The trace is handed on as an object, and a provider that wants text makes it itself, as
    // StandardAnalytics does with ToString().
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const StackTrace& stackTrace) override {
        for (const auto& impl : impls_) impl->RecordCustomException(name, reason, stackTrace);
    }
    // The name is passed along even though a provider may ignore it, as FlurryImpl and
    // FirebaseImpl do.
    void SetUserId(const std::string& uid, const std::string& name) override {
        for (const auto& impl : impls_) impl->SetUserId(uid, name);
    }
    void TrackLogin(const std::string& uid, const std::string& platformType) override {
        for (const auto& impl : impls_) impl->TrackLogin(uid, platformType);
    }
    void TrackView(const std::string& view, const std::string& extra) override {
        for (const auto& impl : impls_) impl->TrackView(view, extra);
    }
    void TrackPromotionClickDownload(const std::string& appId) override {
        for (const auto& impl : impls_) impl->TrackPromotionClickDownload(appId);
    }
    void TrackPromotionInstalled(const std::string& appId) override {
        for (const auto& impl : impls_) impl->TrackPromotionInstalled(appId);
    }
    void TrackSocial(const std::string& action, int amount) override {
        for (const auto& impl : impls_) impl->TrackSocial(action, amount);
    }
    void TrackBuy(const std::string& item, int amount, const std::string& where) override {
        for (const auto& impl : impls_) impl->TrackBuy(item, amount, where);
    }
    void TrackBuyComplete(const std::string& item, int amount, const std::string& where) override {
        for (const auto& impl : impls_) impl->TrackBuyComplete(item, amount, where);
    }
    void TrackUse(const std::string& item, int amount, const std::string& where) override {
        for (const auto& impl : impls_) impl->TrackUse(item, amount, where);
    }
    void TrackTutorial(int tutorialId) override {
        for (const auto& impl : impls_) impl->TrackTutorial(tutorialId);
    }
    // Start and end stay separate calls, because StandardAnalytics gives them different values of
    // "success".
    void TrackTutorialStart(int tutorialId) override {
        for (const auto& impl : impls_) impl->TrackTutorialStart(tutorialId);
    }
    void TrackTutorialEnd(int tutorialId) override {
        for (const auto& impl : impls_) impl->TrackTutorialEnd(tutorialId);
    }
    void TrackPlaying(int gameId) override {
        for (const auto& impl : impls_) impl->TrackPlaying(gameId);
    }
    void TrackPlayingStart(int gameId) override {
        for (const auto& impl : impls_) impl->TrackPlayingStart(gameId);
    }
    // Both forms are overridden, since the group keeps the base's answer of Any and the base would
    // convert nothing for it. Object parameters stay objects here, and a StringString provider
    // turns them into text in its own inherited default.
    void TrackWatchAds(const std::string& view, const ObjectParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackWatchAds(view, parameters);
    }
    void TrackWatchAds(const std::string& view, const TextParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackWatchAds(view, parameters);
    }
    void TrackWatchAdsComplete(const std::string& view,
                               const ObjectParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackWatchAdsComplete(view, parameters);
    }
    void TrackWatchAdsComplete(const std::string& view, const TextParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackWatchAdsComplete(view, parameters);
    }
    // Each provider makes its own conversion where it needs one, so two StringString providers
    // convert the same object parameters twice.
    void TrackPlayingEnd(int gameId, float score, bool clear,
                         const ObjectParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackPlayingEnd(gameId, score, clear, parameters);
    }
    void TrackPlayingEnd(int gameId, float score, bool clear,
                         const TextParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackPlayingEnd(gameId, score, clear, parameters);
    }
    // A provider that is not ready may drop the event without affecting the others, as the loop
    // looks at no result.
    void TrackCustomEvent(const std::string& eventName,
                          const ObjectParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackCustomEvent(eventName, parameters);
    }
    void TrackCustomEvent(const std::string& eventName, const TextParameters& parameters) override {
        for (const auto& impl : impls_) impl->TrackCustomEvent(eventName, parameters);
    }

private:
    // Ownership is shared, so a provider lives at least as long as a group that holds it. The
    // order here is the order of delivery.
    std::vector<std::shared_ptr<AnalyticsImpl>> impls_;
};

}  // namespace Tarvo
