#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/base/callback.h"

namespace Tarvo::FSM {

class FiniteStateMachine;

/// One state of a machine, which finds it by its name.
class IFsmNode {
public:
    virtual ~IFsmNode() = default;

    virtual const std::string& name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnExit() = 0;
    virtual void OnHandleMessage(const std::any& message) = 0;
};

/// A node whose hooks do nothing, and which a derived class names. Knowing a machine does not add
/// the node to it.
class BaseFsmNode : public IFsmNode {
public:
    const std::string& name() const override { return name_; }
    void OnEnter() override {}
    void OnUpdate(float /*deltaTime*/) override {}
    void OnExit() override {}
    void OnHandleMessage(const std::any& /*message*/) override {}

protected:
    explicit BaseFsmNode(FiniteStateMachine* fsm = nullptr) : fsm_(fsm) {}

    void SetName(std::string name) { name_ = std::move(name); }

    /// May be null.
    FiniteStateMachine* fsm_;

private:
    std::string name_;
};

/// A node whose hooks are callbacks.
class BaseDelegateFsmNode : public BaseFsmNode {
public:
    using UpdateHook = Callback<float>;
    using MessageHook = Callback<const std::any&>;

    BaseDelegateFsmNode(FiniteStateMachine* fsm, Action onEnter, UpdateHook onUpdate, Action onExit,
                        MessageHook onHandleMessage = {})
        : BaseFsmNode(fsm),
          onEnter_(std::move(onEnter)),
          onUpdate_(std::move(onUpdate)),
          onExit_(std::move(onExit)),
          onHandleMessage_(std::move(onHandleMessage)) {}
    BaseDelegateFsmNode(FiniteStateMachine* fsm, Action onEnter, Action onExit)
        : BaseDelegateFsmNode(fsm, std::move(onEnter), UpdateHook(), std::move(onExit)) {}
    BaseDelegateFsmNode(FiniteStateMachine* fsm, UpdateHook onUpdate)
        : BaseDelegateFsmNode(fsm, Action(), std::move(onUpdate), Action()) {}

    BaseDelegateFsmNode(Action onEnter, UpdateHook onUpdate, Action onExit,
                        MessageHook onHandleMessage = {})
        : BaseDelegateFsmNode(nullptr, std::move(onEnter), std::move(onUpdate), std::move(onExit),
                              std::move(onHandleMessage)) {}
    BaseDelegateFsmNode(Action onEnter, Action onExit)
        : BaseDelegateFsmNode(std::move(onEnter), UpdateHook(), std::move(onExit)) {}
    explicit BaseDelegateFsmNode(UpdateHook onUpdate)
        : BaseDelegateFsmNode(nullptr, std::move(onUpdate)) {}

    BaseDelegateFsmNode& WithEnter(const Action& hook) { return Replace(onEnter_, hook); }
    BaseDelegateFsmNode& WithUpdate(const UpdateHook& hook) { return Replace(onUpdate_, hook); }
    BaseDelegateFsmNode& WithExit(const Action& hook) { return Replace(onExit_, hook); }
    BaseDelegateFsmNode& WithHandleMessage(const MessageHook& hook) {
        return Replace(onHandleMessage_, hook);
    }

    void OnEnter() override { onEnter_(); }
    void OnUpdate(float deltaTime) override { onUpdate_(deltaTime); }
    void OnExit() override { onExit_(); }
    void OnHandleMessage(const std::any& message) override { onHandleMessage_(message); }

protected:
    Action onEnter_;
    UpdateHook onUpdate_;
    Action onExit_;
    MessageHook onHandleMessage_;

private:
    template <class Hook>
    BaseDelegateFsmNode& Replace(Hook& slot, const Hook& hook) {
        slot = hook;
        return *this;
    }
};

}  // namespace Tarvo::FSM
