/*
 * Plays out an ad's life without a network. `Load` returns an ad that waits for the script's load
 * time, reports the outcome and, once shown, puts up a card whose events lead back to the caller's
 * handlers. The mediation calls are only written down as text.
 */
#include "platform/stand_ins/placeholder_ad_network.h"

#include <utility>

#include <fmt/format.h>

#include "engine/routine/call_after.h"

namespace Tarvo {
namespace {

Template CardFor(AdFormat format) {
    if (format == AdFormat::Banner) return Template::Find(AdCard::BANNER_TEMPLATE);
    return Template::Find(format == AdFormat::Rewarded ? AdCard::REWARDED_TEMPLATE
                                                       : AdCard::INTERSTITIAL_TEMPLATE);
}

class PlaceholderAd final : public Ad, public Object {
public:
    PlaceholderAd(const PlaceholderAdNetwork::Script& script, AdRequest request,
                  AdHandlers handlers)
        : script_(script), request_(std::move(request)), handlers_(std::move(handlers)) {
        After(script_.loadSeconds, {this, &PlaceholderAd::FinishLoading});
    }
    ~PlaceholderAd() override { Hide(); }

    bool isLoaded() const override { return isLoaded_; }

    void Show() override {
        if (!isLoaded_ || card_) return;
        // A full-screen ad is used up by one attempt to show it, even a failing one; a banner
        // stays loaded.
        isLoaded_ = isBanner();
        const Template source = CardFor(request_.format);
        // A card template that cannot be found counts as a failure to show.
        if (script_.failsToShow || !source) return FailToShow();
        card_ = source.Instantiate(nullptr, [this](SceneObject& root) {
            root.KeepAcrossScenes();
            AdCard& card = *root.Get<AdCard>();
            card.atTop = request_.atTop;
            card.onRewardEarned = {this, &PlaceholderAd::EarnReward};
            card.onClosed = {this, &PlaceholderAd::Close};
            // For a banner, `onOpening` is never called.
            if (!isBanner()) card.onShown = {this, [this] { handlers_.onOpening(); }};
        });
    }

    void Hide() override {
        if (card_) card_->DestroyNow();
    }

private:
    bool isBanner() const { return request_.format == AdFormat::Banner; }

    void After(float seconds, Action action) {
        RoutineHandle(CallAfter(RealSeconds(seconds), std::move(action)), *this).Start();
    }

    void FinishLoading() {
        isLoaded_ = !script_.failsToLoad;
        // A banner shows itself, before `onLoaded` is reported. After a failed load `Show` returns
        // at once, so no check is needed here.
        if (isBanner()) Show();
        isLoaded_ ? handlers_.onLoaded() : handlers_.onFailedToLoad();
    }

    // An interstitial has no event for it: it closes without having opened.
    void FailToShow() {
        request_.format == AdFormat::Rewarded ? handlers_.onFailedToShow() : handlers_.onClosed();
    }

    // With a `rewardDelay` the reward is only remembered here, and `Close` reports it.
    void EarnReward() {
        hasEarned_ = true;
        if (!script_.rewardDelay) handlers_.onEarnedReward();
    }

    void Close() {
        // `card_` is emptied before `Dismiss` runs, so that whatever this sets off finds no card
        // up.
        if (card_) std::exchange(card_, {})->Get<AdCard>()->Dismiss();
        // With a delay of 2, `onClosed` comes now and `onEarnedReward` 2 seconds later; without
        // one, the reward has already been reported.
        if (hasEarned_ && script_.rewardDelay) {
            After(*script_.rewardDelay, [this] { handlers_.onEarnedReward(); });
        }
        handlers_.onClosed();
    }

    // Refers to the network's own script, so later changes to it reach this ad. The network must
    // therefore outlive its ads.
    const PlaceholderAdNetwork::Script& script_;
    AdRequest request_;
    AdHandlers handlers_;
    Ref<SceneObject> card_;
    bool isLoaded_ = false;
    // Needs no reset, as a rewarded ad is shown at most once.
    bool hasEarned_ = false;
};

}  // namespace

void PlaceholderMediation::SetConsentText(bool rulesApply, const std::string& consent) {
    calls_.push_back(fmt::format("SetConsentText({}, {})", rulesApply, consent));
}

void PlaceholderMediation::SetHasUserConsent(bool consent) {
    calls_.push_back(fmt::format("SetHasUserConsent({})", consent));
}

void PlaceholderMediation::SetConsent(bool consent) {
    calls_.push_back(fmt::format("SetConsent({})", consent));
}

void PlaceholderMediation::SetConsentMetaData(bool consent) {
    calls_.push_back(fmt::format("SetConsentMetaData({})", consent));
}

void PlaceholderMediation::SetConsentStatus(ConsentStatus status, int messageVersion) {
    // The status is noted as its number.
    calls_.push_back(
        fmt::format("SetConsentStatus({}, {})", static_cast<int>(status), messageVersion));
}

std::unique_ptr<Ad> PlaceholderAdNetwork::Load(const AdRequest& request, AdHandlers handlers) {
    lastRequest_ = request;
    return std::make_unique<PlaceholderAd>(script, request, std::move(handlers));
}

}  // namespace Tarvo
