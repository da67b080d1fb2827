#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Tarvo {

/// A surface of triangles.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    /// Each holds three indices into `vertices`.
    std::vector<std::array<int, 3>> triangles;
};

using MeshPtr = std::shared_ptr<const Mesh>;

enum class Primitive { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// A mesh round the origin, named after its kind and one unit wide. The capsule and the cylinder
/// are two units tall; the plane lies flat and is ten units wide.
Mesh MakePrimitiveMesh(Primitive kind);

}  // namespace Tarvo
