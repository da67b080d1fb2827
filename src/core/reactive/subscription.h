#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Tarvo::Reactive {

/// Something under way that can be ended. Copies end the same thing; dropping them does not.
class Subscription {
public:
    bool isDisposed() const { return state_->isDisposed; }

    void Dispose() const {
        state_->isDisposed = true;
        for (const Subscription& source : std::exchange(state_->sources, {})) source.Dispose();
    }

    /// Makes `source` end with this one.
    void Add(const Subscription& source) const {
        if (isDisposed()) return source.Dispose();
        state_->sources.push_back(source);
    }

private:
    struct State {
        bool isDisposed = false;
        std::vector<Subscription> sources;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tarvo::Reactive
