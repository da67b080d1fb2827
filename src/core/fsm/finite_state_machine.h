#pragma once

#include <optional>

#include "core/fsm/fsm_graph.h"
#include "core/fsm/fsm_node.h"

namespace Tarvo::FSM {

/// Named states, driven by their owner. A missing argument throws `std::invalid_argument`; any
/// other failure is logged.
class FiniteStateMachine {
public:
    /// Without one, every transition is allowed.
    std::optional<FsmGraph> graph;

    /// Null, and the names empty, until an entry node is found.
    IFsmNode* current() const { return currNode_; }
    std::string currNodeName() const { return currNode_ ? currNode_->name() : ""; }
    std::string prevNodeName() const { return prevNode_ ? prevNode_->name() : ""; }

    /// Of two nodes with one name, only the first is ever found.
    void AddNode(std::shared_ptr<IFsmNode> node);

    /// Makes the node both the current and the previous one, without entering it.
    IFsmNode* Set(std::string_view entryNode);
    void Run(std::string_view entryNode);

    /// Exits the current node, if there is one, and enters the named one, which may be the same.
    void Transition(std::string_view nodeName);
    void RevertToPreviousNode() { Transition(prevNodeName()); }

    void Update(float deltaTime);
    void HandleMessage(const std::any& message);

private:
    IFsmNode* GetNode(std::string_view name) const;

    std::vector<std::shared_ptr<IFsmNode>> nodes_;
    IFsmNode* currNode_ = nullptr;
    IFsmNode* prevNode_ = nullptr;
};

}  // namespace Tarvo::FSM
