/*
 * Draws each triangle of a mesh as an untextured quad whose third corner is repeated, so the
 * fourth adds no area.
 */
#include "engine/draw/mesh_renderer.h"

#include "engine/draw/canvas.h"

namespace Tarvo {

void MeshRenderer::Draw(Canvas& canvas) {
    if (!mesh) return;
    const auto corner = [this](int index) { return Vertex{mesh->vertices.at(index)}; };
    for (const auto& [a, b, c] : mesh->triangles) {
        canvas.DrawQuad(nullptr, {corner(a), corner(b), corner(c), corner(c)});
    }
}

}  // namespace Tarvo
