#pragma once

#include "services/analytics/standard_analytics.h"

namespace Tarvo {

/// The provider that the game installs. It records errors as reports of their own kind.
class FlurryImpl : public StandardAnalytics {
public:
    /// The local record needs no "API_KEY", which is therefore written nowhere.
    AnalyticsImpl& Init(const AnalyticOptions& /*options*/) override {
        if (!std::exchange(isInitialized_, true)) Record("session", "start");
        return *this;
    }

    bool CanLogging() const override { return true; }
    void SetUserId(const std::string& uid, const std::string& /*name*/) override {
        Record("user", uid);
    }

protected:
    void ReportError(const std::string& id, const TextParameters& parameters) override {
        Record("error", id, parameters);
    }
};

}  // namespace Tarvo
