#pragma once

#include "engine/draw/renderers/mesh.h"

namespace Tarvo {

class SceneObject;

namespace TemplateUtil {

/// A root object named after the kind, which draws the kind's shared mesh.
SceneObject& CreatePrimitive(Primitive kind, bool withCollider);

/// The kind's shared mesh, made when it is first asked for.
MeshPtr GetPrimitiveMesh(Primitive kind);

/// Makes the kind's shared mesh anew; objects that draw the old one keep it.
MeshPtr CreatePrimitiveMesh(Primitive kind);

}  // namespace TemplateUtil

}  // namespace Tarvo
