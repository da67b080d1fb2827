#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/scene_object.h"

namespace Tarvo {

/// A behaviour on a scene object, made by `SceneObject::Add`. The frame loop calls its hooks in
/// the order in which the components were added, and logs what a hook throws.
class Component : public Object {
public:
    /// Valid from the end of the constructor on.
    SceneObject& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const { return object_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the scene: only then do the frame hooks run.
    bool isActiveAndEnabled() const { return isRunning_; }

    /// Removes the component from its object, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs the routine's first step now, and the rest until this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);

protected:
    /// Once, when the object is first active in the scene, even if the component is disabled.
    virtual void OnCreated() {}
    /// Whenever `isActiveAndEnabled` changes.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, after `OnDisabled`, if `OnCreated` has run. Handles into the dying tree still work.
    virtual void OnDestroyed() {}

    /// Once, before the first of the hooks below.
    virtual void OnBeforeFirstFrame() {}
    /// Every `Time::FIXED_DELTA` seconds of scaled time.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After the tweens and routines: the turn of clips and particles.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}

    /// The application went to the background or came back.
    virtual void OnPauseNotice(bool /*paused*/) {}
    /// The application is about to end; everything is still in place.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    /// Runs the hooks that bring the component in line with its switch and its object's activity.
    void Reconcile();
    void NotifyDestroyed();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool isRunning_ = false;
    bool isCreated_ = false;
    bool hasHadFirstFrame_ = false;
    bool isDying_ = false;
};

}  // namespace Tarvo
