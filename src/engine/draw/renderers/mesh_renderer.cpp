/*
 * Sends a mesh to the canvas triangle by triangle and measures its extent in x and y; without a
 * mesh it draws nothing and its bounds are empty.
 */
#include "engine/draw/renderers/mesh_renderer.h"

#include "engine/draw/canvas.h"

namespace Tarvo {

void MeshRenderer::Draw(Canvas& canvas) {
    if (!mesh) return;
    const auto corner = [this](int index) { return Vertex{mesh->vertices.at(index)}; };
    for (const auto& [a, b, c] : mesh->triangles) {
        // The canvas takes quads, so the third corner is given twice and the second half has no
        // area.
        canvas.DrawQuad(nullptr, {corner(a), corner(b), corner(c), corner(c)});
    }
}

Rect MeshRenderer::LocalBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    Vec2 min = mesh->vertices.front();
    Vec2 max = min;
    for (const Vec3& vertex : mesh->vertices) {
        // Depth is dropped, so a mesh that lies flat in x and z has bounds of no height.
        min = glm::min(min, Vec2(vertex));
        max = glm::max(max, Vec2(vertex));
    }
    return Rect::FromCorners(min, max);
}

}  // namespace Tarvo
