#include "platform/stand_ins/placeholder_ad_network.h"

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
                  Callback<AdEvent> onEvent)
        : script_(script), request_(std::move(request)), onEvent_(std::move(onEvent)) {
        After(script_.loadSeconds, {this, &PlaceholderAd::FinishLoading});
    }
    ~PlaceholderAd() override { Hide(); }

    bool isLoaded() const override { return isLoaded_; }

    void Show() override {
        if (!isLoaded_ || card_) return;
        isLoaded_ = isBanner();
        const Template source = CardFor(request_.format);
        if (script_.failsToShow || !source) return FailToShow();
        card_ = source.Instantiate(nullptr, [this](SceneObject& root) {
            root.KeepAcrossScenes();
            AdCard& card = *root.Get<AdCard>();
            card.atTop = request_.atTop;
            card.onRewardEarned = {this, &PlaceholderAd::EarnReward};
            card.onClosed = {this, &PlaceholderAd::Close};
        });
        if (!isBanner()) onEvent_(AdEvent::Opening);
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
        if (isBanner()) Show();
        onEvent_(isLoaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
    }

    // An interstitial has no event for it: it closes without having opened.
    void FailToShow() {
        onEvent_(request_.format == AdFormat::Rewarded ? AdEvent::FailedToShow : AdEvent::Closed);
    }

    void EarnReward() {
        hasEarned_ = true;
        if (!script_.rewardDelay) onEvent_(AdEvent::EarnedReward);
    }

    void Close() {
        Hide();
        if (hasEarned_ && script_.rewardDelay) {
            After(*script_.rewardDelay, [this] { onEvent_(AdEvent::EarnedReward); });
        }
        onEvent_(AdEvent::Closed);
    }

    const PlaceholderAdNetwork::Script& script_;
    AdRequest request_;
    Callback<AdEvent> onEvent_;
    Ref<SceneObject> card_;
    bool isLoaded_ = false;
    bool hasEarned_ = false;
};

}  // namespace

std::unique_ptr<Ad> PlaceholderAdNetwork::Load(const AdRequest& request,
                                               Callback<AdEvent> onEvent) {
    lastRequest_ = request;
    return std::make_unique<PlaceholderAd>(script, request, std::move(onEvent));
}

}  // namespace Tarvo
