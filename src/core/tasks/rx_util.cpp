#include "core/tasks/rx_util.h"

#include "engine/base/time.h"
#include "engine/math/rounding.h"
#include "engine/routine/waits.h"

namespace Tarvo::RxUtil {

Routine DelayCall(float delay, Action func) {
    co_await Seconds(static_cast<float>(RoundToInt(delay * 1000)) / 1000);
    co_await EndOfFrame();
    func();
}

Routine DelayFrameCall(int frame, Action func) {
    if (frame > 1) {
        for (int i = 0; i < frame; ++i) co_await NextFrame();
    } else {
        co_await EndOfFrame();
    }
    func();
}

Routine DelaySkippable(int delayMs, std::function<bool()> cond) {
    const double start = Time::now();
    do {
        co_await NextFrame();
    } while (RoundToInt((Time::now() - start) * 1000) < delayMs && !cond());
}

}  // namespace Tarvo::RxUtil
