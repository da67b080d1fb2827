#pragma once

#include "core/singletons/game_context.h"
#include "services/analytics/standard_analytics.h"

namespace Tarvo {

/// The provider that also feeds the crash log. The game uses only that log.
class FirebaseImpl : public StandardAnalytics {
public:
    /// Starts the crash log without making a provider.
    static void InitOnly() { initialized().done = true; }
    static bool isInitializedStatic() { return initialized().done; }
    static void LogCrashLine(const std::string& line) { Record("crash_log", line); }

    AnalyticsImpl& Init(const AnalyticOptions& /*options*/) override {
        isInitialized_ = true;
        return *this;
    }

    bool CanLogging() const override { return isInitialized(); }

    void TrackClientError(const std::string& code, const std::string& where,
                          const std::string& desc) override {
        StandardAnalytics::TrackClientError(code, where, desc);
        LogCrashLine(where + ":: " + code + ":: " + desc);
    }

    void SetUserId(const std::string& uid, const std::string& /*name*/) override {
        if (CanLogging()) Record("user", uid);
    }

    void TrackLogin(const std::string& uid, const std::string& platformType) override {
        if (CanLogging()) Record("user", uid, TextParameters().Set("platform", platformType));
        StandardAnalytics::TrackLogin(uid, platformType);
    }

private:
    /// Once in each game.
    struct Initialized {
        bool done = false;
    };
    static Initialized& initialized() { return GameState<Initialized>(); }
};

}  // namespace Tarvo
