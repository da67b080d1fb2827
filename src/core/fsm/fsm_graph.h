#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::FSM {

/// The transitions that a machine allows.
class FsmGraph {
public:
    using Targets = std::shared_ptr<const std::vector<std::string>>;

    /// Every node that has an entry may also move to `globalNode`.
    explicit FsmGraph(std::string globalNode) : globalNode_(std::move(globalNode)) {}

    /// The list is shared, so its owner's later changes count. A node's first list stands. Throws
    /// `std::invalid_argument` for a null one.
    void AddTransition(const std::string& nodeName, Targets transitionNodes);

    /// False, with a warning, when `from` has no entry.
    bool CanTransition(std::string_view from, std::string_view to) const;

private:
    std::map<std::string, Targets, std::less<>> graph_;
    std::string globalNode_;
};

}  // namespace Tarvo::FSM
