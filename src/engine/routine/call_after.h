#pragma once

#include "engine/base/callback.h"
#include "engine/routine/waits.h"

namespace Tarvo {

/// A routine that makes one call when the wait is over.
inline Routine CallAfter(FrameWait wait, Action call) {
    co_await wait;
    call();
}

}  // namespace Tarvo
