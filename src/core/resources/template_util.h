#pragma once

#include <string>
#include <string_view>

#include "engine/base/resources.h"
#include "engine/scene/scene_object.h"

/// Loading resources, and making and finding scene objects. Positions are in the world, and
/// rotations are Euler angles in degrees. The primitives are in `primitives.h`.
namespace Tarvo::TemplateUtil {

/// Logs why `Load` found nothing at `res`.
void LogNotLoaded(std::string_view res);

/// The template at the path; an empty one, after an error in the log, when there is none.
Template Load(std::string_view res);

/// The same for a resource of any other type.
template <class T>
std::shared_ptr<T> Load(std::string_view res) {
    std::shared_ptr<T> resource = Resources<T>::Load(res);
    if (!resource) LogNotLoaded(res);
    return resource;
}

/// The new object has the template's scale in the world, whatever the parent's. Throws
/// `std::logic_error` when the template is empty or the path has none.
SceneObject& Instantiate(const Template& source, SceneObject* parent, Vec3 position = Vec3(0),
                         Vec3 rotation = Vec3(0));
SceneObject& Instantiate(std::string_view path, SceneObject* parent, Vec3 position = Vec3(0),
                         Vec3 rotation = Vec3(0));

SceneObject& CreateEmpty(const std::string& name, SceneObject* parent, Vec3 position = Vec3(0),
                         Vec3 rotation = Vec3(0));

/// The active object of that name or path, or else a new root named after the path's last piece.
Transform& GetOrCreateTransform(const std::string& name);

/// The parent's child of that name or path, or else a new child of that very name.
Transform& GetOrCreateTransform(const std::string& name, SceneObject& parent);

/// Null when no active object has that name.
Transform* RenameTransform(std::string_view name, std::string newName);

}  // namespace Tarvo::TemplateUtil
