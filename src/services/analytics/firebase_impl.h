#pragma once

#include <functional>
#include <memory>

#include "services/analytics/standard_analytics.h"

namespace Tarvo {

/// The provider that also feeds the crash log. The game uses only that log.
class FirebaseImpl : public StandardAnalytics {
public:
    /// Starts the crash log without making a provider, once its dependency check has passed.
    static void InitOnly();
    static bool isInitializedStatic() { return isInitializedStatic_; }
    /// Whether a dependency check has ended, passed or not.
    static bool isFinishedCheckAndFixDependenciesAsync() {
        return isFinishedCheckAndFixDependenciesAsync_;
    }
    static void LogCrashLine(const std::string& line) { Record("crash_log", line); }

    /// The provider is ready once its dependency check has passed.
    AnalyticsImpl& Init(const AnalyticOptions& options) override;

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
    /// Runs the check, unless one is under way, and hands `onPassed` its success.
    static void CheckAndFixDependencies(std::function<void()> onPassed);

    static inline bool isFinishedCheckAndFixDependenciesAsync_ = false;
    static inline bool isWatingInitialize_ = false;
    static inline bool isInitializedStatic_ = false;
    /// Tells a check that ends late whether its provider is still there.
    std::shared_ptr<bool> life_ = std::make_shared<bool>();
};

}  // namespace Tarvo
