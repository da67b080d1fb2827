/*
 * Keeps the tree of scene objects, in which each parent owns its children and the world owns the
 * roots. Changes to the switch, the parent or the construction state end in `RefreshActivity`,
 * which updates the flags of the whole branch and then lets its components run their hooks.
 * Destruction first notifies the branch, then expires it and hands it to the world to bury.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Tarvo {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent != nullptr && !parent->alive()) ThrowEmptyRef();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object.parent_ = parent;
    object.layer = parent ? parent->layer : 0;
    // Needs `parent_`, as does `siblings` below. No hooks are due, since the object has no
    // components yet.
    object.activeInScene_ = object.ShouldBeActive();
    object.siblings().Append(std::move(owned));
    return object;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Create(std::move(name), this);
    child.transform_.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_ || !alive()) return;
    if (parent != nullptr && !parent->alive()) ThrowEmptyRef();
    if (parent != nullptr && parent->IsWithin(*this)) {
        throw std::logic_error("'" + name_ + "' cannot become a child of its own branch");
    }
    // Read before the move, because afterwards the same local values would give another placement
    // under the new parent.
    const Vec3 position = transform_.position();
    const Quat rotation = transform_.rotation();
    const Vec3 scale = transform_.scale();

    // `siblings` follows `parent_`, so the object is taken from the old list before the change and
    // appended to the new one after it.
    std::unique_ptr<SceneObject> self = siblings().Take(*this);
    parent_ = parent;
    siblings().Append(std::move(self));
    transform_.MarkStale();

    if (keepWorldPlacement) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        transform_.SetScale(scale);
    }
    World::instance().NoteHierarchyChange();
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

// For "arm/hand" each child named "arm" is searched for "hand", and the next "arm" is tried if
// that fails. An empty path gives the object itself.
SceneObject* SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (SceneObject& child : children_) {
        if (child.name_ != path.substr(0, slash)) continue;
        if (SceneObject* found = child.FindChild(rest)) return found;
    }
    return nullptr;
}

// Builds afresh from `source_` and carries over only the name, the switch and the local placement
// of this object.
SceneObject& SceneObject::Copy(SceneObject* parent) const {
    return source_.Instantiate(parent, [this](SceneObject& copy) {
        copy.SetName(name_);
        copy.SetActive(activeSelf_);
        copy.transform_.SetLocalPosition(transform_.localPosition());
        copy.transform_.SetLocalRotation(transform_.localRotation());
        copy.transform_.SetLocalScale(transform_.localScale());
    });
}

void SceneObject::Destroy() {
    World::instance().AtEndOfFrame({this, &SceneObject::DestroyNow});
}

void SceneObject::DestroyNow() {
    NotifyDestroyed();
    Dispose();
}

OwnedList<SceneObject>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : World::instance().roots_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!alive()) ThrowEmptyRef();
    Component& attached = *component;
    attached.object_ = this;
    components_.Append(std::move(component));
    // Adds the component to the world's own list too; `object_` is set before `Reconcile` uses it.
    World::instance().components_.emplace_back(attached);
    attached.Reconcile();
}

void SceneObject::Remove(Component& component) {
    // Expired before it leaves the list; the world then takes over ownership.
    component.Expire();
    World::instance().Bury(components_.Take(component));
}

void SceneObject::SetUnderConstruction(bool isUnderConstruction) {
    isUnderConstruction_ = isUnderConstruction;
    RefreshActivity();
}

// Reads the parent's stored flag, so a parent must be updated before its children.
bool SceneObject::ShouldBeActive() const {
    return activeSelf_ && !isUnderConstruction_ && !isDying_ &&
           (parent_ == nullptr || parent_->activeInScene_);
}

void SceneObject::RefreshActivity() {
    if (activeInScene_ == ShouldBeActive()) return;
    VisitBranch(Search::IncludeInactive,
                [](SceneObject& object) { object.activeInScene_ = object.ShouldBeActive(); });
    // Runs after all flags are set, so hooks see the whole branch in its new state.
    CallOnBranch(&Component::Reconcile);
}

// Hooks may change the tree, so the components are listed first. Nested calls share one stack,
// which keeps switching an object on and off free of allocations.
void SceneObject::CallOnBranch(void (Component::*step)()) {
    static std::vector<Ref<Component>> stack;
    // A nested call works above this mark and cuts the stack back to its own start. Access is by
    // index because growth may move the entries, and a component destroyed meanwhile yields null
    // and is skipped.
    const std::size_t first = stack.size();
    VisitBranch(Search::IncludeInactive, [](SceneObject& object) {
        for (Component& component : object.components_) stack.emplace_back(component);
    });
    const std::size_t last = stack.size();
    for (std::size_t i = first; i < last; ++i) {
        if (Component* component = stack[i].get()) (component->*step)();
    }
    stack.resize(first);
}

void SceneObject::NotifyDestroyed() {
    // Makes the whole branch inactive, so its running components are all disabled before the first
    // `OnDestroyed`.
    isDying_ = true;
    RefreshActivity();
    CallOnBranch(&Component::NotifyDestroyed);
}

void SceneObject::Dispose() {
    // A hook may already have disposed of this object.
    if (!alive()) return;
    VisitBranch(Search::IncludeInactive, [](SceneObject& object) {
        for (Component& component : object.components_) component.Expire();
        object.transform_.Expire();
        object.Expire();
    });
    // Only the top of the branch is taken out, as it still owns the rest. `parent_` is cleared
    // afterwards because `siblings` needs it.
    World::instance().Bury(siblings().Take(*this));
    parent_ = nullptr;
}

}  // namespace Tarvo
