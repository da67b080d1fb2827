/*
 * Restarts a timed wait with new settings, and advances it by one frame's time at each poll.
 */
#include "core/tasks/routine_util.h"

#include "engine/base/time.h"

namespace Tarvo::RoutineUtil {

void ExecuteForSeconds::Reset(float duration, Callback<float> handle) {
    duration_ = duration;
    handle_ = std::move(handle);
    Reset();
}

bool ExecuteForSeconds::KeepWaiting() {
    const bool isUnderWay = elapsed_ < duration_;
    // With a duration of 2, an elapsed 0.5 reports 0.25. A duration of 0 reports 1 at once,
    // without dividing.
    handle_(isUnderWay ? elapsed_ / duration_ : 1);
    elapsed_ += Time::delta();
    return isUnderWay;
}

}  // namespace Tarvo::RoutineUtil
