#include "core/resources/primitives.h"

#include <map>

#include "engine/draw/renderers/mesh_renderer.h"
#include "engine/physics/collider.h"

namespace Tarvo::TemplateUtil {
namespace {

std::map<Primitive, MeshPtr> primitiveMeshes;

/// The size of the box round a mesh whose middle is the origin.
Vec3 SizeOf(const Mesh& mesh) {
    Vec3 reach(0);
    for (const Vec3& vertex : mesh.vertices) reach = glm::max(reach, vertex);
    return reach * 2.0F;
}

}  // namespace

SceneObject& CreatePrimitive(Primitive kind, bool withCollider) {
    const MeshPtr mesh = GetPrimitiveMesh(kind);
    SceneObject& object = SceneObject::Create(mesh->name);
    object.Add<MeshRenderer>().mesh = mesh;
    if (!withCollider) return object;
    if (kind == Primitive::Sphere) {
        object.Add<SphereCollider>();
    } else {
        object.Add<BoxCollider>().size = SizeOf(*mesh);
    }
    return object;
}

MeshPtr GetPrimitiveMesh(Primitive kind) {
    const auto known = primitiveMeshes.find(kind);
    return known != primitiveMeshes.end() ? known->second : CreatePrimitiveMesh(kind);
}

MeshPtr CreatePrimitiveMesh(Primitive kind) {
    return primitiveMeshes[kind] = std::make_shared<Mesh>(MakePrimitiveMesh(kind));
}

}  // namespace Tarvo::TemplateUtil
