/*
 * Decides from counts and times in the encrypted preferences whether to ask for a rating. Init has
 * to run first, as it records the launch time that some rules measure from. ShouldPrompt is no
 * plain query: evaluating its rules raises a stored count and may restart that count or a time.
 */
#include "services/rate/rate_control.h"

#include "core/device/engine_util.h"
#include "core/time/time_util.h"
#include "storage/game/capped_sum.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/prefs/stored_time_stamp.h"

namespace Tarvo {
namespace {

using EncryptedPrefs::GetInt;
using EncryptedPrefs::SetInt;

using EncryptedPrefs::GetTimeStamp;
using EncryptedPrefs::SetTimeStamp;

int64_t TimeSince(const char* key) {
    // A time that was never stored gives 0 seconds, not the span since the epoch, so a rule with a
    // positive amount does not pass on it.
    const int64_t then = GetTimeStamp(key, 0);
    return then == 0 ? 0 : TimeUtil::GetTimeStamp64() - then;
}

}  // namespace

void RateControl::Init(int version) {
    // The same version alone is not enough: without a recorded launch time the state is set up as
    // well.
    if (GetInt(LAST_VERSION) == version && GetTimeStamp(FIRST_LAUNCH_TIME, 0) != 0) return;
    SetInt(LAST_VERSION, version);
    SetTimeStamp(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp64());
    for (const char* key : {CHECK_COUNT, ASKED, LAST_ASKED_TIME, RATED}) SetInt(key, 0);
}

bool RateControl::ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                               const std::vector<RatePromptRule>& rules) {
    const bool repeats = repeatType == RatePromptRepeatType::Rated;
    if (promptType == RatePromptType::None) return false;
    // This type ignores the rules. With Rated it asks until the player has rated, otherwise until
    // the player has been asked.
    if (promptType == RatePromptType::Once) return repeats ? !rated() : !asked();
    if (rated() || (!repeats && asked())) return false;
    bool result = true;
    // A rule may restart its count or time only if all rules before it passed, so their order
    // matters. The call stands on the right of &=, which does not short-circuit.
    for (const RatePromptRule& rule : rules) result &= Passes(rule, result && repeats);
    return result;
}

bool RateControl::Passes(const RatePromptRule& rule, bool restartsOnPass) {
    switch (rule.condition) {
        case RateCondition::LaunchTime: return timeSinceFirstLaunch() >= rule.amount;
        case RateCondition::Count: {
            // With an amount of 3 the stored count goes 1, 2, 3 and the third evaluation passes. A
            // restart then sets it to 0 for another round; without one, later evaluations keep
            // passing.
            const bool passes =
                SetInt(CHECK_COUNT, CappedSum(GetInt(CHECK_COUNT), 1)) >= rule.amount;
            if (passes && restartsOnPass) SetInt(CHECK_COUNT, 0);
            return passes;
        }
        case RateCondition::Time: {
            const bool passes = timeSinceLastAsked() >= rule.amount;
            if (passes && restartsOnPass) SetTimeStamp(LAST_ASKED_TIME, TimeUtil::GetTimeStamp64());
            return passes;
        }
    }
    // A condition that this build does not know is skipped: it neither holds back nor allows.
    return true;
}

void RateControl::ShowPrompt(const std::string& appId) {
    EngineUtil::OpenMarketForReview(appId);
}

int64_t RateControl::timeSinceFirstLaunch() {
    return TimeSince(FIRST_LAUNCH_TIME);
}

int64_t RateControl::timeSinceLastAsked() {
    return TimeSince(LAST_ASKED_TIME);
}

bool RateControl::asked() {
    return GetInt(ASKED) == 1;
}

bool RateControl::rated() {
    return GetInt(RATED) == 1;
}

}  // namespace Tarvo
