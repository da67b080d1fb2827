/*
 * Reuses copies of templates instead of instantiating and destroying them each time. A pool per
 * template lists its ready copies, while one shared list holds the spawned copies of all pools.
 * Spawning takes from the first or makes a new copy, and recycling moves the copy back,
 * deactivated and parented to the pool's own object. Copies can end on their own, so references
 * are checked or purged before use. Templates without a pool can still be spawned, but their
 * copies are not tracked.
 */
#include "core/pools/object_pool.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/resources.h"

namespace Tarvo {

void ObjectPool::CreatePool(const Template& source, int initialPoolSize) {
    ObjectPool& self = instance();
    // A second call for the same template changes nothing, even with a larger size.
    if (!source || self.FindPool(source)) return;
    self.pools_.push_back({source, {}});
    for (int i = 0; i < initialPoolSize; ++i) {
        // Never active here, so that a copy plays nothing until it is first spawned.
        SceneObject& copy =
            source.Instantiate(nullptr, [](SceneObject& root) { root.SetActive(false); });
        copy.SetParent(&self.object());
        // Looked up anew for each copy, since a pointer into `pools_` would dangle if the vector
        // grew while a copy was being made.
        self.FindPool(source)->ready.emplace_back(copy);
    }
}

void ObjectPool::CreatePool_Sound(const Template& source, int initialPoolSize) {
    CreatePool(source, initialPoolSize);
    for (const Ref<SceneObject>& copy : GetPooled(source)) {
        if (const AudioSource* audio = copy ? copy->Get<AudioSource>() : nullptr) {
            audio->LoadAudioData();
        }
    }
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& self = instance();
    // The flag is set before the work starts, so the startup pools are made once, whichever mode
    // or caller comes first.
    if (std::exchange(self.startupPoolsCreated_, true)) return;
    for (const StartupPool& pool : self.startupPools) CreatePool(pool.source, pool.size);
}

SceneObject& ObjectPool::Spawn(const Template& source, SceneObject* parent, Vec3 position,
                               Quat rotation) {
    ObjectPool& self = instance();
    const auto place = [&](SceneObject& copy) {
        copy.SetParent(parent);
        copy.transform().SetLocalPosition(position);
        copy.transform().SetLocalRotation(rotation);
    };
    SceneObject* copy = self.TakeReady(source).get();
    if (copy == nullptr) {
        copy = &source.Instantiate(nullptr, place);
    } else {
        // A reused copy is placed while still inactive, so it does not become active at its old
        // position. A new one gets the same placing during `Instantiate`.
        place(*copy);
        copy->SetActive(true);
    }
    // Without a pool the copy goes unrecorded, and `Recycle` will merely deactivate it.
    if (self.FindPool(source)) self.Spawned().emplace_back(*copy);
    return *copy;
}

SceneObject& ObjectPool::Spawn(const Template& source, SceneObject* parent, Vec3 position,
                               Vec3 eulerAngles) {
    return Spawn(source, parent, position, RotationFromEuler(eulerAngles));
}

SceneObject& ObjectPool::Spawn(const Template& source, Vec3 position, Quat rotation) {
    return Spawn(source, nullptr, position, rotation);
}

SceneObject& ObjectPool::Spawn(const Template& source, Vec3 position, Vec3 eulerAngles) {
    return Spawn(source, nullptr, position, eulerAngles);
}

void ObjectPool::Recycle(SceneObject& copy) {
    // Also catches a second recycling of the same copy, which would otherwise enter `ready` twice
    // and be handed to two users.
    if (!IsSpawned(copy)) return copy.SetActive(false);
    ObjectPool& self = instance();
    Pool* pool = self.FindPool(copy.source());
    if (pool == nullptr) return;
    pool->ready.emplace_back(copy);
    // The lists are settled before the copy is deactivated, so a nested `Recycle` of it would find
    // it no longer spawned.
    std::erase(self.spawned_, Ref<SceneObject>(copy));
    copy.SetActive(false);
    copy.SetParent(&self.object());
}

void ObjectPool::RecycleAll(const Template& source) {
    // Takes the shared list's storage away for the duration, so a nested call cannot overwrite the
    // list being walked.
    Copies copies = std::move(recycleTempList_);
    GetSpawned(source, copies);
    RecycleEach(std::move(copies));
}

void ObjectPool::RecycleAll() {
    const Copies& spawned = instance().Spawned();
    // Works on a snapshot, because each `Recycle` erases from the spawned list.
    recycleTempList_.assign(spawned.begin(), spawned.end());
    RecycleEach(std::move(recycleTempList_));
}

void ObjectPool::RecycleEach(Copies copies) {
    for (const Ref<SceneObject>& copy : copies) {
        // Recycling one copy may end another, so each is checked just before its turn.
        if (copy) Recycle(*copy);
    }
    // Clearing before handing the list back drops the references but keeps the storage for the
    // next call.
    copies.clear();
    recycleTempList_ = std::move(copies);
}

bool ObjectPool::IsSpawned(const SceneObject& object) {
    const Copies& spawned = instance().spawned_;
    // Compares addresses in a linear search, so the cost of each `Recycle` grows with the number
    // of spawned copies.
    return std::ranges::find(spawned, &object, &Ref<SceneObject>::get) != spawned.end();
}

int ObjectPool::CountPooled(const Template& source) {
    return static_cast<int>(GetPooled(source).size());
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const Pool& pool : instance().pools_) count += static_cast<int>(pool.ready.size());
    return count;
}

int ObjectPool::CountSpawned(const Template& source) {
    return static_cast<int>(GetSpawned(source).size());
}

int ObjectPool::CountAllSpawned() {
    return static_cast<int>(instance().Spawned().size());
}

ObjectPool::Copies ObjectPool::GetPooled(const Template& source) {
    Copies list;
    return GetPooled(source, list);
}

ObjectPool::Copies ObjectPool::GetSpawned(const Template& source) {
    Copies list;
    return GetSpawned(source, list);
}

ObjectPool::Copies& ObjectPool::GetPooled(const Template& source, Copies& list, bool appendList) {
    if (!appendList) list.clear();
    if (const Pool* pool = instance().FindPool(source)) {
        // The references are passed on as stored and may have ended, so callers test each before
        // use.
        list.insert(list.end(), pool->ready.begin(), pool->ready.end());
    }
    return list;
}

ObjectPool::Copies& ObjectPool::GetSpawned(const Template& source, Copies& list, bool appendList) {
    if (!appendList) list.clear();
    for (const Ref<SceneObject>& copy : instance().Spawned()) {
        // Needs no null check, as `Spawned` has just removed the ended copies.
        if (copy->source() == source) list.push_back(copy);
    }
    return list;
}

void ObjectPool::ClearPool(const Template& source, bool unloadTemplate) {
    // Brings the spawned copies into `ready` first, so that they are destroyed along with the
    // waiting ones.
    RecycleAll(source);
    ObjectPool& self = instance();
    if (!self.FindPool(source)) return;
    // Copied out because erasing the pool destroys its list.
    const Copies copies = GetPooled(source);
    std::erase_if(self.pools_, [&](const Pool& pool) { return pool.source == source; });
    for (const Ref<SceneObject>& copy : copies) {
        // When the template is to be unloaded, the copies end at once, ahead of the release of
        // unused resources below.
        if (copy) unloadTemplate ? copy->DestroyNow() : copy->Destroy();
    }
    if (unloadTemplate) ReleaseUnusedResources();
}

void ObjectPool::AllClear() {
    if (!IsExistInstance()) return;
    // Empties `pools_` before destroying anything. Only waiting copies are destroyed; spawned ones
    // stay as they are.
    for (const Pool& pool : std::exchange(instance().pools_, {})) {
        for (const Ref<SceneObject>& copy : pool.ready) {
            if (copy) copy->Destroy();
        }
    }
}

void ObjectPool::OnCreated() {
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void ObjectPool::OnBeforeFirstFrame() {
    if (startupPoolMode == StartupPoolMode::FirstFrame) CreateStartupPools();
}

// The pointer holds only until `pools_` next gains or loses an entry.
ObjectPool::Pool* ObjectPool::FindPool(const Template& source) {
    const auto found = std::ranges::find(pools_, source, &Pool::source);
    return found == pools_.end() ? nullptr : &*found;
}

Ref<SceneObject> ObjectPool::TakeReady(const Template& source) {
    Ref<SceneObject> copy;
    Pool* pool = FindPool(source);
    // Takes the copy that has waited longest and discards ended ones on the way. An empty result
    // tells `Spawn` to make a new copy.
    while (pool != nullptr && !copy && !pool->ready.empty()) {
        copy = pool->ready.front();
        pool->ready.erase(pool->ready.begin());
    }
    return copy;
}

// A live copy may have ended with its scene.
ObjectPool::Copies& ObjectPool::Spawned() {
    std::erase(spawned_, nullptr);
    return spawned_;
}

}  // namespace Tarvo
