#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Tarvo {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::map<std::string, std::string> extras;
    /// For a banner.
    bool atTop = false;
};

/// What an ad tells of itself, on the main thread. A format listens to the events that it has and
/// leaves the others empty: a banner has no close, an interstitial neither a reward nor a failed
/// show.
struct AdHandlers {
    Action onLoaded;
    Action onFailedToLoad;
    Action onOpening;
    Action onFailedToShow;
    Action onEarnedReward;
    Action onClosed;
};

/// One ad. Destroying it takes it off the screen and ends its events.
class Ad {
public:
    virtual ~Ad() = default;

    /// A full-screen ad can be shown once, and is no longer loaded afterwards.
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// How the fifth mediated network records the player's answer.
enum class ConsentStatus { Accepted = 1, Denied = 2 };

/// The networks whose ads the network serves besides its own. Each is told of the player's consent
/// in a form of its own.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// The consent as "1" or "0", and whether the consent rules apply.
    virtual void SetConsentText(bool rulesApply, const std::string& consent) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetConsent(bool consent) = 0;
    /// A flag in the network's metadata.
    virtual void SetConsentMetaData(bool consent) = 0;
    /// The version of the consent message that the network would show; the status names it.
    virtual int consentMessageVersion() const = 0;
    virtual void SetConsentStatus(ConsentStatus status, int messageVersion) = 0;
};

/// The network that serves the ads.
class AdNetwork {
public:
    /// Whether each adapter, by name, is ready.
    using Adapters = std::map<std::string, bool>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(Callback<const Adapters&> onDone) = 0;
    virtual AdMediation& mediation() = 0;

    /// A banner shows itself once it is loaded.
    virtual std::unique_ptr<Ad> Load(const AdRequest& request, AdHandlers handlers) = 0;
};

/// On the root of the template that a placeholder ad is drawn with.
class AdCard : public Component {
public:
    static constexpr const char* BANNER_TEMPLATE = "Ads/Banner";
    static constexpr const char* INTERSTITIAL_TEMPLATE = "Ads/Interstitial";
    static constexpr const char* REWARDED_TEMPLATE = "Ads/Rewarded";

    /// Set before the card is created.
    bool atTop = false;
    Action onRewardEarned;
    Action onClosed;
    /// Runs once the card covers the screen; at its creation, unless the card fades in.
    Action onShown;

    /// Ends the card once it has told that it has closed: at once, unless it fades out first.
    virtual void Dismiss() { object().DestroyNow(); }

protected:
    void OnCreated() override {
        if (onShown) onShown.CallOnce();
    }
};

}  // namespace Tarvo
