#include "core/fsm/finite_state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace Tarvo::FSM {

void FiniteStateMachine::AddNode(std::shared_ptr<IFsmNode> node) {
    if (!node) throw std::invalid_argument("node");
    if (std::ranges::count(nodes_, node) > 0) {
        return Log::Warning("Node {} already existed", node->name());
    }
    nodes_.push_back(std::move(node));
}

IFsmNode* FiniteStateMachine::Set(std::string_view entryNode) {
    currNode_ = prevNode_ = GetNode(entryNode);
    if (!currNode_) Log::Error("Not found entry node : {}", entryNode);
    return currNode_;
}

void FiniteStateMachine::Run(std::string_view entryNode) {
    if (IFsmNode* entry = Set(entryNode)) entry->OnEnter();
}

void FiniteStateMachine::Transition(std::string_view nodeName) {
    if (nodeName.empty()) throw std::invalid_argument("nodeName");
    IFsmNode* target = GetNode(nodeName);
    if (!target) return Log::Error("Can not found node {}", nodeName);
    if (graph && !graph->CanTransition(currNodeName(), nodeName)) {
        return Log::Error("Can not transition {} to {}", currNodeName(), nodeName);
    }
    prevNode_ = currNode_;
    if (currNode_) currNode_->OnExit();
    currNode_ = target;
    target->OnEnter();
}

void FiniteStateMachine::Update(float deltaTime) {
    if (currNode_) currNode_->OnUpdate(deltaTime);
}

void FiniteStateMachine::HandleMessage(const std::any& message) {
    if (currNode_) currNode_->OnHandleMessage(message);
}

IFsmNode* FiniteStateMachine::GetNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes_, name, &IFsmNode::name);
    return found == nodes_.end() ? nullptr : found->get();
}

}  // namespace Tarvo::FSM
