/*
 * Turns changes in a component's switch, its object's activity and its life into hook calls, with
 * `Reconcile` comparing the wanted state to the last one announced.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Tarvo {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // There is no object during construction; `Attach` reconciles later.
    if (object_ != nullptr) Reconcile();
}

void Component::Destroy() {
    World::instance().AtEndOfFrame({this, &Component::DestroyNow});
}

void Component::DestroyNow() {
    NotifyDestroyed();
    if (alive()) object_->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle(std::move(routine), *this);
    if (alive()) handle.Start();
    return handle;
}

void Component::Reconcile() {
    if (!isCreated_ && !isDying_ && object_->activeInScene()) {
        isCreated_ = true;
        Guarded([this] { OnCreated(); });
    }
    const bool shouldRun = enabled_ && !isDying_ && object_->activeInScene();
    if (shouldRun == isRunning_) return;
    // Set before the hook, so a hook that calls `SetEnabled` compares with the new state.
    isRunning_ = shouldRun;
    World::instance().NoteActivityChange();
    Guarded([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(isDying_, true)) return;
    // With `isDying_` set, this can only disable, so `OnDisabled` precedes `OnDestroyed`.
    Reconcile();
    if (isCreated_) Guarded([this] { OnDestroyed(); });
}

}  // namespace Tarvo
