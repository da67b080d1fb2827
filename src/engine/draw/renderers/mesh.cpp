/*
 * Builds the primitive meshes from two kinds of part: rings of vertices swept round the y axis,
 * and flat four-cornered faces. The sphere, capsule and cylinder each give an outline to Turned,
 * while the cube, plane and quad are put together by AddFace. Both ways end in AddQuad, which
 * appends triangles that index the mesh's vertex list.
 */
#include "engine/draw/renderers/mesh.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Tarvo {
namespace {

constexpr int SIDES = 24;
// SIDES has to be a multiple of 4, so that a quarter circle ends exactly at a right angle: 6 steps
// of 15 degrees make 90.
constexpr int QUARTER_SIDES = SIDES / 4;
constexpr float RADIUS = 0.5F;
constexpr float SIDE_ANGLE = 2 * std::numbers::pi_v<float> / SIDES;

// The corners go round the edge in order, and the cut runs from a to c, so both triangles keep the
// same winding.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.triangles.push_back({a, b, c});
    mesh.triangles.push_back({a, c, d});
}

/// The surface that an outline of (radius, height) points sweeps when it turns about the y axis.
Mesh Turned(std::string name, const std::vector<Vec2>& outline) {
    Mesh mesh{std::move(name)};
    for (const Vec2& point : outline) {
        // The index of this ring's first vertex, taken before any is added: 0, 24, 48 and so on.
        const int ring = int(mesh.vertices.size());
        for (int side = 0; side < SIDES; ++side) {
            const float angle = SIDE_ANGLE * float(side);
            mesh.vertices.emplace_back(point.x * std::cos(angle), point.y,
                                       point.x * std::sin(angle));
            // The last side wraps to vertex 0 of the ring, which closes the surface.
            const int next = (side + 1) % SIDES;
            // The first ring has none below it to join. The indices may name vertices of this ring
            // that later turns of the loop add.
            if (ring > 0) {
                AddQuad(mesh, ring - SIDES + side, ring + side, ring + next, ring - SIDES + next);
            }
        }
    }
    return mesh;
}

/// A half circle from the bottom to the top, pulled apart in the middle by `waist`.
std::vector<Vec2> RoundOutline(float waist) {
    std::vector<Vec2> outline;
    // Both halves hold the point at 90 degrees. With a waist of 1 these lie at heights -0.5 and
    // 0.5 and span the capsule's straight wall; with 0 they coincide, and the band between them
    // has no area.
    for (const int half : {0, 1}) {
        for (int step = 0; step <= QUARTER_SIDES; ++step) {
            const float angle = SIDE_ANGLE * float(half * QUARTER_SIDES + step);
            outline.emplace_back(RADIUS * std::sin(angle),
                                 (float(half) - 0.5F) * waist - RADIUS * std::cos(angle));
        }
    }
    return outline;
}

/// Adds the face round `middle` that reaches `right` and `up` from it.
void AddFace(Mesh& mesh, Vec3 middle, Vec3 right, Vec3 up) {
    const int first = int(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {middle - right - up, middle - right + up,
                                               middle + right + up, middle + right - up});
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
}

Mesh Flat(std::string name, Vec3 right, Vec3 up) {
    Mesh mesh{std::move(name)};
    AddFace(mesh, Vec3(0), right, up);
    return mesh;
}

Mesh Cube() {
    Mesh mesh{"Cube"};
    // A diagonal matrix, so each column is half an edge along one axis.
    const glm::mat3 axes(RADIUS);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0F, 1.0F}) {
            // Turning `right` round with the sign gives opposite faces the same winding as seen
            // from outside. Faces share no vertices, which makes 24 in all.
            AddFace(mesh, axes[axis] * sign, axes[(axis + 1) % 3] * -sign, axes[(axis + 2) % 3]);
        }
    }
    return mesh;
}

}  // namespace

Mesh MakePrimitiveMesh(Primitive kind) {
    switch (kind) {
        case Primitive::Sphere: return Turned("Sphere", RoundOutline(0));
        case Primitive::Capsule: return Turned("Capsule", RoundOutline(1));
        case Primitive::Cylinder:
            return Turned("Cylinder", {{0, -1}, {RADIUS, -1}, {RADIUS, 1}, {0, 1}});
        case Primitive::Cube: return Cube();
        case Primitive::Plane: return Flat("Plane", {5, 0, 0}, {0, 0, 5});
        case Primitive::Quad: return Flat("Quad", {RADIUS, 0, 0}, {0, RADIUS, 0});
    }
    // Reached by a value cast from outside the enumeration.
    throw std::invalid_argument("There is no such primitive");
}

}  // namespace Tarvo
