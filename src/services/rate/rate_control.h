#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singletons/singleton_mb.h"

namespace Tarvo {

enum class RatePromptType { None, Once, ConditionPassed };
enum class RatePromptRepeatType { Once, Rated };
enum class RateCondition { LaunchTime, Count, Time };

struct RatePromptRule {
    RateCondition condition = RateCondition::LaunchTime;
    /// Seconds, or a count.
    int amount = 0;
};

/// Keeps, for each build of the game, what decides when to ask the player for a rating.
class RateControl : public SingletonMB<RateControl> {
public:
    static constexpr const char* LAST_VERSION = "_RATE_LAST_VERSION";
    static constexpr const char* FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
    static constexpr const char* CHECK_COUNT = "_RATE_CHECK_COUNT";
    static constexpr const char* ASKED = "_RATE_ASKED";
    static constexpr const char* LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
    static constexpr const char* RATED = "_RATE_RATED";

    /// A new build number starts the state afresh.
    static void Init(int version);

    /// Evaluates every rule, even after one has failed, since a count rule counts its evaluations.
    static bool ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                             const std::vector<RatePromptRule>& rules);

    /// Opens the store's review page, by default this game's.
    static void ShowPrompt(const std::string& appId = {});

    static int64_t timeSinceFirstLaunch();
    static int64_t timeSinceLastAsked();
    static bool asked();
    static bool rated();

private:
    static bool Passes(const RatePromptRule& rule, bool restartsOnPass);
};

}  // namespace Tarvo
