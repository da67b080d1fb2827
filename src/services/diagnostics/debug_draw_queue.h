#pragma once

#include <queue>

#include "core/singletons/singleton_mb.h"
#include "engine/base/callback.h"

namespace Tarvo {

/// Collects drawing actions for a debug view to run. The game has no such view.
class DebugDrawQueue : public SingletonMB<DebugDrawQueue> {
public:
    static void Enqueue(Action action) { instance().q.push(std::move(action)); }

    std::queue<Action> q;
};

}  // namespace Tarvo
