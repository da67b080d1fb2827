/*
 * Gives the game free functions for its reports, each of which looks up the current provider
 * through impl() and passes its arguments on unchanged. Because the lookup happens at every call,
 * a provider installed by Init receives all reports made after it, and callers need not know its
 * type.
 */
#pragma once

#include <memory>

#include "services/analytics/analytics_impl.h"

/// The analytics facade: every report goes to its one provider, and is dropped before `Init`.
namespace Tarvo::AnalyticControl {

// Do not keep the reference: installing another provider destroys the object behind it.
AnalyticsImpl& impl();

// Takes ownership and replaces the current provider even if that one is initialized. The provider
// must not be null, since its Init is called at once.
void Init(std::unique_ptr<AnalyticsImpl> provider, const AnalyticOptions& options);
/// Installs the standard provider, unless an initialized one is in place.
void Init(const AnalyticOptions& options);

inline void TrackClientError(const std::string& code, const std::string& where,
                             const std::string& desc) {
    impl().TrackClientError(code, where, desc);
}
inline void TrackServerError(const std::string& code, const std::string& where,
                             const std::string& desc) {
    impl().TrackServerError(code, where, desc);
}
// Takes the stack trace as text; the overload below takes a StackTrace object, and the argument's
// type picks between them.
inline void RecordCustomException(const std::string& name, const std::string& reason,
                                  const std::string& stackTrace) {
    impl().RecordCustomException(name, reason, stackTrace);
}
inline void RecordCustomException(const std::string& name, const std::string& reason,
                                  const StackTrace& stackTrace) {
    impl().RecordCustomException(name, reason, stackTrace);
}
// AnalyticHelper::ReportLogin calls this just before TrackLogin, with the same id.
inline void SetUserId(const std::string& uid, const std::string& name) {
    impl().SetUserId(uid, name);
}
inline void TrackLogin(const std::string& uid, const std::string& platformType) {
    impl().TrackLogin(uid, platformType);
}
inline void TrackView(const std::string& view, const std::string& extra) {
    impl().TrackView(view, extra);
}
inline void TrackPromotionClickDownload(const std::string& appId) {
    impl().TrackPromotionClickDownload(appId);
}
inline void TrackPromotionInstalled(const std::string& appId) {
    impl().TrackPromotionInstalled(appId);
}
inline void TrackSocial(const std::string& action, int amount) {
    impl().TrackSocial(action, amount);
}
// `item` and `amount` stay separate: for a ProductInfo, AnalyticHelper passes its text and its
// amount.
inline void TrackBuy(const std::string& item, int amount, const std::string& where) {
    impl().TrackBuy(item, amount, where);
}
inline void TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    impl().TrackBuyComplete(item, amount, where);
}
inline void TrackUse(const std::string& item, int amount, const std::string& where) {
    impl().TrackUse(item, amount, where);
}
inline void TrackTutorial(int tutorialId) {
    impl().TrackTutorial(tutorialId);
}
inline void TrackTutorialStart(int tutorialId) {
    impl().TrackTutorialStart(tutorialId);
}
inline void TrackTutorialEnd(int tutorialId) {
    impl().TrackTutorialEnd(tutorialId);
}
inline void TrackPlaying(int gameId) {
    impl().TrackPlaying(gameId);
}
inline void TrackPlayingStart(int gameId) {
    impl().TrackPlayingStart(gameId);
}

// These take either form of parameters, or none.
template <class Parameters = TextParameters>
void TrackWatchAds(const std::string& view, const Parameters& parameters = {}) {
    impl().TrackWatchAds(view, parameters);
}
// A default argument takes no part in template deduction, so a call without parameters falls back
// to TextParameters. A braced list does the same, while an ObjectParameters variable is deduced as
// itself.
template <class Parameters = TextParameters>
void TrackWatchAdsComplete(const std::string& view, const Parameters& parameters = {}) {
    impl().TrackWatchAdsComplete(view, parameters);
}
template <class Parameters = TextParameters>
void TrackPlayingEnd(int gameId, float score, bool clear, const Parameters& parameters = {}) {
    impl().TrackPlayingEnd(gameId, score, clear, parameters);
}
// The way out for AnalyticHelper's named events, which arrive as TextParameters and so keep the
// order in which their keys were written.
template <class Parameters = TextParameters>
void TrackCustomEvent(const std::string& eventName, const Parameters& parameters = {}) {
    impl().TrackCustomEvent(eventName, parameters);
}

}  // namespace Tarvo::AnalyticControl
