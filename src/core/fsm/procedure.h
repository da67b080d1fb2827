#pragma once

#include "core/fsm/finite_state_machine.h"

namespace Tarvo::FSM {

/// A machine whose nodes follow each other in the order in which they were added. A step beyond
/// either end logs a warning and changes nothing.
class Procedure {
public:
    std::string currNodeName() const { return fsm_.currNodeName(); }
    std::string prevNodeName() const { return fsm_.prevNodeName(); }

    void AddNode(const std::shared_ptr<IFsmNode>& node);

    /// Enters the first node.
    void Run();
    void Switch(std::string_view nodeName) { fsm_.Transition(nodeName); }
    void SwitchNext();
    /// Goes one node back.
    void SwitchLast();
    void Update(float deltaTime) { fsm_.Update(deltaTime); }

private:
    /// -1 for a name that is not listed.
    std::ptrdiff_t PositionOf(std::string_view nodeName) const;

    std::vector<std::string> nodeNames_;
    FiniteStateMachine fsm_;
};

}  // namespace Tarvo::FSM
