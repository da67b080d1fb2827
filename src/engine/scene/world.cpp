#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/time.h"
#include "engine/engine.h"

namespace Tarvo {

World& World::instance() {
    return EngineState<World>();
}

SceneObject* World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    SceneObject* found = nullptr;
    for (SceneObject& root : roots_) {
        root.VisitBranch(Search::ActiveOnly, [&](SceneObject& object) {
            if (found != nullptr || object.name() != path.substr(0, slash)) return;
            SceneObject* match = object.FindChild(rest);
            if (match != nullptr && match->activeInScene()) found = match;
        });
    }
    return found;
}

std::vector<SceneObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject& root : roots_) {
        root.VisitBranch(Search::ActiveOnly, [&](SceneObject& object) {
            if (object.tag == tag) found.push_back(&object);
        });
    }
    return found;
}

int World::CountObjects() const {
    int count = 0;
    for (SceneObject& root : roots_) {
        root.VisitBranch(Search::IncludeInactive, [&count](SceneObject&) { ++count; });
    }
    return count;
}

// A first-frame hook may switch on further components; they get theirs in the same step.
void World::RunFirstFrameHooks() {
    while (isRunningListStale_) {
        RefreshRunningList();
        for (Component* component : running_) {
            if (!component->isRunning_ || component->hasHadFirstFrame_) continue;
            component->hasHadFirstFrame_ = true;
            Guarded([component] { component->OnBeforeFirstFrame(); });
        }
    }
}

void World::RunFixedSteps() {
    while (fixedTime_ + Time::FIXED_DELTA <= Time::now()) {
        fixedTime_ += Time::FIXED_DELTA;
        RunHook(&Component::OnFixedStep);
    }
}

// The list is brought up to date first, so that what a tween or routine switched on is animated
// and laid out before it is first drawn.
void World::RunHook(void (Component::*hook)()) {
    RunFirstFrameHooks();
    for (Component* component : running_) {
        if (component->isRunning_) Guarded([=] { (component->*hook)(); });
    }
}

template <class Notice>
void World::NotifyRunning(Notice notice) {
    for (const Ref<Component>& component : std::vector(components_)) {
        if (component && component->isRunning_) Guarded([&] { notice(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyRunning([paused](Component& component) { component.OnPauseNotice(paused); });
}

void World::NotifyQuit() {
    NotifyRunning([](Component& component) { component.OnQuit(); });
}

void World::RefreshRunningList() {
    isRunningListStale_ = false;
    std::erase_if(components_, [](const Ref<Component>& component) { return !component; });
    running_.clear();
    for (const Ref<Component>& component : components_) {
        if (component->isRunning_) running_.push_back(component.get());
    }
}

void World::RunDeferredDestructions() {
    // By index, because a destruction hook may ask for further destructions.
    for (std::size_t i = 0; i < destructions_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        destructions_[i]();
    }
    destructions_.clear();
}

// Every hook runs before any handle is emptied, so one root's hooks can still reach another root.
void World::DestroyRoots(Scope scope) {
    std::vector<Ref<SceneObject>> ending;
    do {
        ending.clear();
        for (SceneObject& root : roots_) {
            if (scope == Scope::Everything || !root.isKept_) ending.emplace_back(root);
        }
        for (const Ref<SceneObject>& root : ending) {
            if (root) root->NotifyDestroyed();
        }
        for (const Ref<SceneObject>& root : ending) {
            if (root) root->Dispose();
        }
    } while (!ending.empty());
}

// The routines go first: their local variables may refer to the objects.
void World::FreeBuried() {
    Routines::Sweep();
    if (!buried_.empty()) {
        isRunningListStale_ = true;
        running_.clear();
        std::exchange(buried_, {}).clear();
    }
    Detail::ReleaseDueResources();
}

}  // namespace Tarvo
