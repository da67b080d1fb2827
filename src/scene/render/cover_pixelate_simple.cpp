#include "scene/render/cover_pixelate_simple.h"

#include <algorithm>

#include "engine/draw/screen.h"

namespace Tarvo {

void CoverPixelateSimple::Refresh() {
    if (!renderer) return;
    if (!renderer->material) renderer->material = CloneMaterial(nullptr, Shaders::PIXELATE);
    const Vec2 cells = Vec2(Screen::size()) / std::max(size, 1.0F);
    renderer->material->properties.SetVector("_Size", {cells, 0, 0});
}

}  // namespace Tarvo
