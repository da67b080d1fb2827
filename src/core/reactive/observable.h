#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/reactive/subscription.h"
#include "engine/base/callback.h"

namespace Tarvo::Reactive {

/// One subscriber, as its stream sees it. It hears nothing after its subscription has ended.
template <class T>
class Observer {
public:
    Observer(Callback<const T&> onNext, Action onCompleted)
        : onNext_(std::move(onNext)), onCompleted_(std::move(onCompleted)), wantsValues_(onNext_) {}

    const Subscription& subscription() const { return subscription_; }

    void Next(const T& value) const {
        if (wantsValues_ && !onNext_) subscription_.Dispose();
        if (!subscription_.isDisposed()) onNext_(value);
    }

    void Complete() const {
        if (subscription_.isDisposed()) return;
        subscription_.Dispose();
        onCompleted_();
    }

private:
    Callback<const T&> onNext_;
    Action onCompleted_;
    bool wantsValues_;
    Subscription subscription_;
};

/// A stream of values that may come to an end. Copies are the same stream.
template <class T>
class Observable {
public:
    using Source = std::function<void(const Observer<T>&)>;

    /// `source` runs for each subscriber, and adds what it starts to the observer's subscription.
    explicit Observable(Source source) : source_(std::make_shared<Source>(std::move(source))) {}

    /// A stream that completes at once.
    static Observable Empty() {
        return Observable([](const Observer<T>& observer) { observer.Complete(); });
    }

    /// The subscription also ends when the receiver of `onNext` is destroyed.
    Subscription Subscribe(Callback<const T&> onNext, Action onCompleted = {}) const {
        const Observer<T> observer(std::move(onNext), std::move(onCompleted));
        (*source_)(observer);
        return observer.subscription();
    }

    /// Feeds `onNext` for as long as `observer` listens, and completes that with this stream.
    template <class U>
    void Feed(const Observer<U>& observer, Callback<const T&> onNext) const {
        observer.subscription().Add(
            Subscribe(std::move(onNext), [observer] { observer.Complete(); }));
    }

    /// Each value folded into what came before; every subscriber starts from `seed`.
    template <class U, class Fold>
    Observable<U> Scan(U seed, Fold fold) const {
        return Observable<U>([upstream = *this, seed, fold](const Observer<U>& observer) {
            upstream.Feed(observer, [observer, sum = seed, fold](const T& value) mutable {
                sum = fold(sum, value);
                observer.Next(sum);
            });
        });
    }

    /// Completes instead of passing the first value that fails the test.
    template <class Test>
    Observable TakeWhile(Test test) const {
        return Observable([upstream = *this, test](const Observer<T>& observer) {
            upstream.Feed(observer, [observer, test](const T& value) {
                test(value) ? observer.Next(value) : observer.Complete();
            });
        });
    }

    bool operator==(const Observable&) const = default;

private:
    std::shared_ptr<Source> source_;
};

}  // namespace Tarvo::Reactive
