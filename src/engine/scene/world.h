#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

/// All scene objects of the current engine: those of the current scene and those kept across
/// scenes.
class World {
public:
    static World& instance();

    /// Every `T` on the objects that are active in the scene, depth first.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (SceneObject& root : roots_) {
            for (T* component : root.GetAllInBranch<T>()) found.push_back(component);
        }
        return found;
    }

    /// The first active object with this name, or at this path of names, or null.
    SceneObject* Find(std::string_view path) const;
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;

    int CountObjects() const;

    /// Changes whenever an object gets another parent, so that ancestors can be cached.
    std::uint32_t hierarchyVersion() const { return hierarchyVersion_; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend class Scenes;
    friend class StateSlots;

    enum class Scope { CurrentScene, Everything };

    World() = default;

    void NoteActivityChange() { isRunningListStale_ = true; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }
    void AtEndOfFrame(Action destruction) { destructions_.push_back(std::move(destruction)); }
    void Bury(std::unique_ptr<Object> object) { buried_.push_back(std::move(object)); }

    void RunFirstFrameHooks();
    void RunFixedSteps();
    void RunFrameHooks() { RunHook(&Component::OnFrame); }
    void RunAnimationHooks() { RunHook(&Component::OnAnimate); }
    void RunLateHooks() { RunHook(&Component::OnLateFrame); }
    void NotifyPause(bool paused);
    void NotifyQuit();

    void RunHook(void (Component::*hook)());
    template <class Notice>
    void NotifyRunning(Notice notice);
    void RefreshRunningList();

    void RunDeferredDestructions();
    void DestroyRoots(Scope scope);
    void FreeBuried();

    OwnedList<SceneObject> roots_;
    std::vector<Ref<Component>> components_;
    std::vector<Component*> running_;
    bool isRunningListStale_ = false;
    std::vector<Action> destructions_;
    std::vector<std::unique_ptr<Object>> buried_;
    double fixedTime_ = 0;
    std::uint32_t hierarchyVersion_ = 0;
};

}  // namespace Tarvo
