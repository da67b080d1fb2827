#pragma once

#include <optional>

#include "engine/host/ad_network.h"

namespace Tarvo {

/// An ad network that contacts nobody: its ads are cards drawn over the game.
class PlaceholderAdNetwork final : public AdNetwork {
public:
    /// How ads behave from now on, loaded ones included.
    struct Script {
        float loadSeconds = 0;
        bool failsToLoad = false;
        bool failsToShow = false;
        /// An earned reward is reported that long after the close instead of before it.
        std::optional<float> rewardDelay;
    };

    Script script;

    const std::optional<bool>& consent() const { return consent_; }
    const AdRequest& lastRequest() const { return lastRequest_; }

    void Initialize(Callback<const Adapters&> onDone) override { onDone({{"placeholder", true}}); }
    void SetConsent(bool consent) override { consent_ = consent; }
    std::unique_ptr<Ad> Load(const AdRequest& request, Callback<AdEvent> onEvent) override;

private:
    std::optional<bool> consent_;
    AdRequest lastRequest_;
};

}  // namespace Tarvo
