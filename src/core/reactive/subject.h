#pragma once

#include <vector>

#include "core/reactive/observable.h"

namespace Tarvo::Reactive {

/// A stream that its owner pushes values into; a subscriber hears those that come after it. Copies
/// are the same subject. Main thread only.
template <class T>
class Subject {
public:
    const Observable<T>& AsObservable() const { return stream_; }

    void Next(const T& value) const {
        for (const Observer<T>& observer : state_->Listening()) observer.Next(value);
    }

    /// Whoever subscribes later is completed at once.
    void Complete() const {
        state_->isCompleted = true;
        for (const auto& observer : std::exchange(state_->observers, {})) observer.Complete();
    }

private:
    struct State {
        std::vector<Observer<T>> observers;
        bool isCompleted = false;

        /// A copy, because a subscriber may add others while it is called.
        std::vector<Observer<T>> Listening() {
            std::erase_if(observers, [](const auto& o) { return o.subscription().isDisposed(); });
            return observers;
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
    Observable<T> stream_{[state = state_](const Observer<T>& observer) {
        state->isCompleted ? observer.Complete() : state->observers.push_back(observer);
    }};
};

}  // namespace Tarvo::Reactive
