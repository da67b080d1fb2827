#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/owned_list.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Tarvo {

class Component;

/// Whether a search also visits objects that are not active in the scene.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene. It owns its components and children; everything else holds a `Ref`.
class SceneObject final : public Object {
public:
    /// A new, active object; without a parent it is a root of the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::string tag;
    /// From 0 to 31; a new object takes its parent's.
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// The object's own switch. It is active in the scene when its ancestors' are on as well and
    /// its template has been built to the end.
    bool activeSelf() const { return activeSelf_; }
    bool activeInScene() const { return activeInScene_; }
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    const OwnedList<SceneObject>& children() const { return children_; }
    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));

    /// Makes the object the last child of `parent`, or a root.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);

    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The child, active or not, at a path of names joined by "/"; the empty path is this object.
    SceneObject* FindChild(std::string_view path);

    /// Adds a component. Outside a template's builder, on an active object, its creation hook runs
    /// inside the call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const OwnedList<Component>& components() const { return components_; }

    /// The object's first own component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* Get() const {
        for (Component& component : components_) {
            if (T* match = dynamic_cast<T*>(&component)) return match;
        }
        return nullptr;
    }

    /// The first `T` on this object or, failing that, on the nearest ancestor.
    template <class T>
    T* GetInParents(Search search = Search::IncludeInactive) const {
        T* own = IsSearched(search) ? Get<T>() : nullptr;
        return own || !parent_ ? own : parent_->GetInParents<T>(search);
    }

    /// Every `T` on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInBranch(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        VisitBranch(search, [&found](SceneObject& object) {
            for (Component& component : object.components_) {
                if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
            }
        });
        return found;
    }

    /// Calls `visit` with this object and those below it, depth first. It must not add, move or
    /// remove objects.
    template <class Visit>
    void VisitBranch(Search search, const Visit& visit) {
        if (!IsSearched(search)) return;
        visit(*this);
        for (SceneObject& child : children_) child.VisitBranch(search, visit);
    }

    /// The template that this object is the root of, or an empty one.
    const Template& source() const { return source_; }

    /// Builds the object's template again, with this object's name, switch and local placement.
    SceneObject& Copy(SceneObject* parent = nullptr) const;

    /// Lets a root object survive scene changes, or no longer.
    void KeepAcrossScenes(bool kept = true) { isKept_ = kept; }

    /// Ends the object and everything below it, at the end of the frame or at once. Either is safe
    /// from inside the object's own hooks: the memory is freed only at the end of the frame.
    void Destroy();
    void DestroyNow();

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit SceneObject(std::string name);

    bool IsSearched(Search search) const {
        return activeInScene_ || search == Search::IncludeInactive;
    }
    OwnedList<SceneObject>& siblings() const;

    void Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    void SetUnderConstruction(bool isUnderConstruction);
    bool ShouldBeActive() const;
    void RefreshActivity();
    void CallOnBranch(void (Component::*step)());
    void NotifyDestroyed();
    void Dispose();

    std::string name_;
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    OwnedList<SceneObject> children_;
    OwnedList<Component> components_;
    Template source_;
    bool activeSelf_ = true;
    bool activeInScene_ = false;
    bool isUnderConstruction_ = false;
    bool isDying_ = false;
    bool isKept_ = false;
};

}  // namespace Tarvo
