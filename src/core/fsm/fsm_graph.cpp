#include "core/fsm/fsm_graph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace Tarvo::FSM {

// NOLINTNEXTLINE(performance-unnecessary-value-param): clang-tidy 14 misses the move below
void FsmGraph::AddTransition(const std::string& nodeName, Targets transitionNodes) {
    if (!transitionNodes) throw std::invalid_argument("transitionNodes");
    if (!graph_.try_emplace(nodeName, std::move(transitionNodes)).second) {
        Log::Warning("Graph node {} already existed.", nodeName);
    }
}

bool FsmGraph::CanTransition(std::string_view from, std::string_view to) const {
    const auto entry = graph_.find(from);
    if (entry == graph_.end()) {
        Log::Warning("Not found graph node {}", from);
        return false;
    }
    return to == globalNode_ || std::ranges::count(*entry->second, to) > 0;
}

}  // namespace Tarvo::FSM
