#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Tarvo {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::map<std::string, std::string> extras;
    /// For a banner.
    bool atTop = false;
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

/// The network that serves the ads. Its events come on the main thread.
class AdNetwork {
public:
    /// Whether each adapter, by name, is ready.
    using Adapters = std::map<std::string, bool>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(Callback<const Adapters&> onDone) = 0;
    virtual void SetConsent(bool consent) = 0;

    /// A banner shows itself once it is loaded.
    virtual std::unique_ptr<Ad> Load(const AdRequest& request, Callback<AdEvent> onEvent) = 0;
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
};

}  // namespace Tarvo
