#pragma once

#include <array>
#include <mutex>
#include <string>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Tarvo {

/// Where a component singleton comes from when the scene holds none.
enum class SingletonOrigin { KeptObject, SceneObject, KeptTemplate };

/// A component of which there is one: the scene's, which ends with the scene, or else one made on
/// first use on an object named "_" and the type's name.
template <class T, SingletonOrigin ORIGIN>
class ComponentSingleton : public Component {
public:
    static T& instance() {
        if (!instance_) {
            const std::lock_guard lock(syncRoot_);
            FindOrCreate();
        }
        return *instance_;
    }

    /// Never finds or creates an instance.
    static bool IsExistInstance() { return static_cast<bool>(instance_); }

private:
    static void FindOrCreate() {
        const std::vector<T*> found = World::instance().FindAll<T>();
        if (found.size() > 1) {
            constexpr std::array TAGS{"SingletonMB", "SingletonMB2", "SingletonMBR"};
            Log::Error(
                "[{}] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.",
                TAGS[static_cast<int>(ORIGIN)]);
        }
        if (!found.empty()) {
            instance_ = found.front();
            return;
        }
        const std::string name = ShortTypeName(typeid(T));
        if (ORIGIN == SingletonOrigin::KeptTemplate) CreateFrom(Template::Find(name));
        if (!instance_) CreateFrom({"_" + name, [](SceneObject& root) { root.Add<T>(); }});
    }

    // The instance is known before its creation hook runs, which may well ask for it.
    static void CreateFrom(const Template& source) {
        if (!source) return;
        SceneObject& made = source.Instantiate(nullptr, [](SceneObject& root) {
            instance_ = root.Get<T>();
            if (ORIGIN != SingletonOrigin::SceneObject) root.KeepAcrossScenes();
        });
        if (!instance_) made.DestroyNow();
    }

    static inline std::recursive_mutex syncRoot_;
    static inline Ref<T> instance_;
};

/// A created instance survives scene changes.
template <class T>
using SingletonMB = ComponentSingleton<T, SingletonOrigin::KeptObject>;

/// A created instance ends with its scene.
template <class T>
using SingletonMB2 = ComponentSingleton<T, SingletonOrigin::SceneObject>;

/// As `SingletonMB`, but made from the template named after the type when there is one.
template <class T>
using SingletonMBR = ComponentSingleton<T, SingletonOrigin::KeptTemplate>;

}  // namespace Tarvo
