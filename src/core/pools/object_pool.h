#pragma once

#include <utility>
#include <vector>

#include "core/singletons/singleton_mb.h"

namespace Tarvo {

/// Keeps inactive copies of templates for reuse, and knows which live copies it handed out.
/// Spawning from a warm pool and recycling allocate nothing.
class ObjectPool : public SingletonMB<ObjectPool> {
public:
    using Copies = std::vector<Ref<SceneObject>>;

    enum class StartupPoolMode { WhenCreated, FirstFrame, CallManually };

    struct StartupPool {
        int size = 0;
        Template source;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPool> startupPools;

    /// Does nothing for an empty template or one that has a pool.
    static void CreatePool(const Template& source, int initialPoolSize = 0);
    /// As CreatePool, and then reads the sound of each pooled copy's audio source ahead.
    static void CreatePool_Sound(const Template& source, int initialPoolSize);
    static void CreateStartupPools();

    /// The copy that has waited longest, or a new one, placed in the parent's space. A template
    /// without a pool gives a copy that is never pooled. The copy counts as spawned once its hooks
    /// have run.
    static SceneObject& Spawn(const Template& source, SceneObject* parent = nullptr,
                              Vec3 position = Vec3(0), Quat rotation = Quat());
    static SceneObject& Spawn(const Template& source, SceneObject* parent, Vec3 position,
                              Vec3 eulerAngles);
    /// In the scene's root.
    static SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation = Quat());
    static SceneObject& Spawn(const Template& source, Vec3 position, Vec3 eulerAngles);

    /// Returns a spawned copy to its pool; any other object is only deactivated.
    static void Recycle(SceneObject& copy);
    static void RecycleAll(const Template& source);
    static void RecycleAll();

    static bool IsSpawned(const SceneObject& object);
    static int CountPooled(const Template& source);
    static int CountAllPooled();
    static int CountSpawned(const Template& source);
    static int CountAllSpawned();

    /// The template's inactive copies in the order of their reuse, or its live ones.
    static Copies GetPooled(const Template& source);
    static Copies GetSpawned(const Template& source);
    /// The same, filled into `list`, after what it held when `appendList` is set.
    static Copies& GetPooled(const Template& source, Copies& list, bool appendList = false);
    static Copies& GetSpawned(const Template& source, Copies& list, bool appendList = false);

    /// Recycles the template's live copies, then destroys its pool with all of them: at once when
    /// `unloadTemplate` is set, and then lets go of the resources that nothing holds any more;
    /// else at the end of the frame. Without a pool there is nothing to let go of.
    static void ClearPool(const Template& source, bool unloadTemplate = false);

    /// Destroys every inactive copy and forgets every pool. Live copies stay.
    static void AllClear();

private:
    struct Pool {
        Template source;
        Copies ready;
    };

    void OnCreated() override;
    void OnBeforeFirstFrame() override;

    /// Recycles the copies, then keeps the emptied list for the next call.
    static void RecycleEach(Copies copies);

    Pool* FindPool(const Template& source);
    Ref<SceneObject> TakeReady(const Template& source);
    Copies& Spawned();

    static inline Copies recycleTempList_;

    std::vector<Pool> pools_;
    Copies spawned_;
    bool startupPoolsCreated_ = false;
};

/// The pool's operations under the name by which its callers know them.
using ObjectPoolExtensions = ObjectPool;

/// Spawns copies of one template and hands out their `T` component, which it looks up once a copy.
template <class T>
class ObjectPoolInstance {
public:
    using Components = std::vector<std::pair<Ref<SceneObject>, Ref<T>>>;

    /// Knows the components of the copies that wait in the template's pool.
    explicit ObjectPoolInstance(Template source) : source_(std::move(source)) {
        for (const Ref<SceneObject>& copy : ObjectPool::GetPooled(source_)) {
            if (copy) components_.emplace_back(copy, copy->template Get<T>());
        }
    }

    /// Takes the placement arguments of `ObjectPool::Spawn`.
    template <class... Placement>
    T* Spawn(Placement... placement) {
        return ComponentOf(ObjectPool::Spawn(source_, placement...));
    }

    /// The copies met so far with their components; a destroyed copy's entry reads as empty.
    const Components& components() const { return components_; }

private:
    T* ComponentOf(SceneObject& copy) {
        const auto known = std::ranges::find(components_, &copy,
                                             [](const auto& entry) { return entry.first.get(); });
        if (known != components_.end()) return known->second.get();
        std::erase_if(components_, [](const auto& entry) { return !entry.first; });
        return components_.emplace_back(copy, copy.template Get<T>()).second.get();
    }

    Template source_;
    Components components_;
};

template <class T>
ObjectPoolInstance<T> CreateObjectPoolInstance(const Template& source, int initialPoolSize) {
    ObjectPool::CreatePool(source, initialPoolSize);
    return ObjectPoolInstance<T>(source);
}

}  // namespace Tarvo
