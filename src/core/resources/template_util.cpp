/*
 * Makes, finds and renames scene objects, and loads the templates that some of them are made from.
 * A path goes through `Load`, which logs a miss but still returns the empty template, and
 * `Instantiate` hands that on to its overload for templates. Both that overload and `CreateEmpty`
 * leave the pose to `Place`. The `GetOrCreateTransform` pair looks for an existing object first
 * and makes one only on a miss.
 */
#include "core/resources/template_util.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Tarvo::TemplateUtil {
namespace {

constexpr const char* DEFAULT_NAME = "New Object";

// With no parent, local values are world values, so the pose is set while the object is detached
// and the parent is given last. Set after that, the same numbers would be relative to the parent.
void Place(SceneObject& object, SceneObject* parent, Vec3 position, Vec3 rotation) {
    object.SetParent(nullptr, false);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(rotation);
    object.SetParent(parent);
}

}  // namespace

void LogNotLoaded(std::string_view res) {
    Log::Error("[TARVO::TemplateUtil] Load:: {}res={}", res.empty() ? "" : "not loaded, ", res);
}

Template Load(std::string_view res) {
    Template found = Template::Find(res);
    if (!found) LogNotLoaded(res);
    return found;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, Vec3 position,
                         Vec3 rotation) {
    // The lambda holds the arguments by reference, so it must run before this call returns.
    return source.Instantiate(parent,
                              [&](SceneObject& root) { Place(root, parent, position, rotation); });
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent, Vec3 position, Vec3 rotation) {
    return Instantiate(Load(path), parent, position, rotation);
}

SceneObject& CreateEmpty(const std::string& name, SceneObject* parent, Vec3 position,
                         Vec3 rotation) {
    SceneObject& object = SceneObject::Create(name.empty() ? DEFAULT_NAME : name, parent);
    Place(object, parent, position, rotation);
    return object;
}

Transform& GetOrCreateTransform(const std::string& name) {
    if (SceneObject* found = World::instance().Find(name)) return found->transform();
    // "UI/Panel/Title" gives "Title". Without a slash `rfind` returns `npos`, and adding 1 wraps
    // to 0, which keeps the whole name.
    return SceneObject::Create(name.substr(name.rfind('/') + 1)).transform();
}

Transform& GetOrCreateTransform(const std::string& name, SceneObject& parent) {
    if (SceneObject* found = parent.FindChild(name)) return found->transform();
    // A child whose own name holds a "/" is not found as a path.
    for (SceneObject& child : parent.children()) {
        // An inactive child does not match here.
        if (child.activeInScene() && child.name() == name) return child.transform();
    }
    return parent.AddChild(name).transform();
}

Transform* RenameTransform(std::string_view name, std::string newName) {
    SceneObject* found = World::instance().Find(name);
    if (!found) return nullptr;
    found->SetName(std::move(newName));
    return &found->transform();
}

}  // namespace Tarvo::TemplateUtil
