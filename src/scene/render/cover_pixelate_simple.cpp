#include "scene/render/cover_pixelate_simple.h"

#include "engine/draw/screen.h"

namespace Tarvo {

void CoverPixelateSimple::Refresh() {
    if (!renderer) return;
    if (!renderer->material) renderer->material = CloneMaterial(nullptr, Shaders::PIXELATE);
    // A cell smaller than a pixel leaves the picture as it is; one of no size would divide by 0.
    const Vec2 cells = size > 0 ? Vec2(Screen::size()) / size : Vec2(Screen::size());
    renderer->material->properties.SetVector("_Size", {cells, 0, 0});
}

}  // namespace Tarvo
