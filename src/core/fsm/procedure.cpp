#include "core/fsm/procedure.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Tarvo::FSM {

void Procedure::AddNode(const std::shared_ptr<IFsmNode>& node) {
    fsm_.AddNode(node);
    if (PositionOf(node->name()) < 0) nodeNames_.push_back(node->name());
}

void Procedure::Run() {
    if (nodeNames_.empty()) return Log::Warning("Procedure system dont has any node.");
    fsm_.Run(nodeNames_.front());
}

void Procedure::SwitchNext() {
    const auto next = PositionOf(currNodeName()) + 1;
    if (next >= std::ssize(nodeNames_)) {
        return Log::Warning("Current node {} is end node.", currNodeName());
    }
    Switch(nodeNames_[next]);
}

void Procedure::SwitchLast() {
    const auto previous = PositionOf(currNodeName()) - 1;
    if (previous < 0) return Log::Warning("Current node {} is begin node.", currNodeName());
    Switch(nodeNames_[previous]);
}

std::ptrdiff_t Procedure::PositionOf(std::string_view nodeName) const {
    const auto found = std::ranges::find(nodeNames_, nodeName);
    return found == nodeNames_.end() ? -1 : found - nodeNames_.begin();
}

}  // namespace Tarvo::FSM
