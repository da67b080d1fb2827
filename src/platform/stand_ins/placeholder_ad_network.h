#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/ad_network.h"

namespace Tarvo {

/// Mediates no network: it notes what each would have been told, as "name(arguments)".
class PlaceholderMediation final : public AdMediation {
public:
    const std::vector<std::string>& calls() const { return calls_; }

    void SetConsentText(bool rulesApply, const std::string& consent) override;
    void SetHasUserConsent(bool consent) override;
    void SetConsent(bool consent) override;
    void SetConsentMetaData(bool consent) override;
    /// No message has been shown by a network that is not there.
    int consentMessageVersion() const override { return 0; }
    void SetConsentStatus(ConsentStatus status, int messageVersion) override;

private:
    std::vector<std::string> calls_;
};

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

    const AdRequest& lastRequest() const { return lastRequest_; }

    void Initialize(Callback<const Adapters&> onDone) override { onDone({{"placeholder", true}}); }
    PlaceholderMediation& mediation() override { return mediation_; }
    std::unique_ptr<Ad> Load(const AdRequest& request, AdHandlers handlers) override;

private:
    PlaceholderMediation mediation_;
    AdRequest lastRequest_;
};

}  // namespace Tarvo
