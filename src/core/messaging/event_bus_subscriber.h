#pragma once

#include "core/messaging/event_bus.h"

namespace Tarvo {

/// Holds the subscriptions that are tied to one scene object.
class EventBusSubscriberBase : public Component {
public:
    /// Subscribes the callback and takes it into this component's care.
    template <class... Args>
    void SetSubscribeCaller(const std::string& tag, const Callback<Args...>& callback) {
        callers_.emplace_back([tag, callback](bool subscribe) {
            subscribe ? EventBus::Subscribe(tag, callback) : EventBus::Unsubscribe(tag, callback);
        });
        callers_.back()(true);
    }

protected:
    void SetSubscribed(bool subscribed) const {
        for (const Callback<bool>& caller : callers_) caller(subscribed);
    }

private:
    std::vector<Callback<bool>> callers_;
};

/// Ends its subscriptions with its object.
class EventBusDestroySubscriber : public EventBusSubscriberBase {
    void OnDestroyed() override { SetSubscribed(false); }
};

/// Keeps its subscriptions while its object is active.
class EventBusDisableSubscriber : public EventBusSubscriberBase {
    void OnEnabled() override { SetSubscribed(true); }
    void OnDisabled() override { SetSubscribed(false); }
};

namespace EventBusExtension {

template <class Subscriber, class... Args>
void GetOrAddComponent(SceneObject& object, const std::string& tag,
                       const Callback<Args...>& callback) {
    auto* existing = object.Get<Subscriber>();
    (existing ? *existing : object.Add<Subscriber>()).SetSubscribeCaller(tag, callback);
}

template <class... Args>
void BindUntilDestroy(SceneObject& object, const Callback<Args...>& callback,
                      const std::string& tag = EventBusInternal::DefaultTag) {
    GetOrAddComponent<EventBusDestroySubscriber>(object, tag, callback);
}

template <class... Args>
void BindUntilDisable(SceneObject& object, const Callback<Args...>& callback,
                      const std::string& tag = EventBusInternal::DefaultTag) {
    GetOrAddComponent<EventBusDisableSubscriber>(object, tag, callback);
}

}  // namespace EventBusExtension
}  // namespace Tarvo
