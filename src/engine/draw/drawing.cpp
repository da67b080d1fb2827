/*
 * Sorts the cameras and renderers, records what they draw as one list of quads, and then presents
 * that list on a display or rasterizes it into an image. The frame path and both captures meet in
 * DrawViews, which empties the list before the cameras add to it in turn. The two frame lists live
 * in per-engine state, while a capture fills a list of its own and so leaves the shown one alone.
 */
#include "engine/draw/drawing.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/renderers/renderer.h"
#include "engine/engine.h"
#include "engine/host/display.h"
#include "engine/raster/rasterizer.h"
#include "engine/text/glyph_cache.h"

namespace Tarvo::Drawing {
namespace {

// These outlive a frame so that a steady one allocates nothing.
struct DrawLists {
    DrawOrder order;
    std::vector<Camera*> camerasByDepth;
    DrawList nextList;
    DrawList shownList;
    std::int64_t drawingSteps = 0;
};

DrawLists& state() {
    return EngineState<DrawLists>();
}

void DrawView(const Camera& camera, std::span<Renderer* const> renderers, DrawList& list) {
    const Rect area = camera.PixelArea(list.size);
    if (area.empty()) return;
    // The area counts y from the bottom and the viewport from the top. In a list 600 high, an area
    // with y 100 and height 200 spans rows 300 to 500.
    const PixelRect viewport{int(area.x), list.size.y - int(area.max().y), int(area.max().x),
                             list.size.y - int(area.y)};
    // With the identity as its transform, the square from -1 to 1 in clip space covers the whole
    // viewport.
    Canvas(list, Mat4(1), viewport).Fill({-1, -1, 2, 2}, camera.background);

    Canvas canvas(list, camera.WorldToClip(area.width / area.height), viewport);
    for (Renderer* renderer : renderers) {
        if (camera.Sees(renderer->object().layer)) DrawRenderer(*renderer, canvas);
    }
    Guarded([&] { camera.afterDraw(canvas); });
}

void DrawViews(std::span<Camera* const> cameras, Vec2i size, DrawList& list) {
    GlyphCache::instance().ClearIfOverfull();
    list.size = glm::max(size, 0);
    list.quads.clear();
    const std::span<Renderer* const> renderers = state().order.Sort();
    for (const Camera* camera : cameras) {
        if (camera) DrawView(*camera, renderers, list);
    }
}

}  // namespace

void DrawFrame(Display& display) {
    ++state().drawingSteps;
    if (!display.visible()) return;
    BuildList(state().nextList, display.size());
    if (state().nextList == state().shownList && !display.needsRepaint()) return;
    display.Present(state().nextList);
    // The presented list becomes the one to compare with next time, and the older one lends its
    // storage to the next frame.
    std::swap(state().nextList, state().shownList);
}

std::int64_t drawingSteps() {
    return state().drawingSteps;
}

void BuildList(DrawList& list, Vec2i size) {
    state().camerasByDepth = Camera::allEnabled();
    std::ranges::sort(state().camerasByDepth, {}, [](const Camera* camera) {
        // Cameras of equal depth fall back on creation order, because the sort alone would not
        // keep their order stable.
        return std::pair(camera->depth, camera->creationNumber());
    });
    DrawViews(state().camerasByDepth, size, list);
}

Image Capture() {
    DrawList list;
    BuildList(list, Screen::size());
    return Rasterize(list);
}

Image Capture(std::span<Camera* const> cameras, Vec2i size, Color background) {
    DrawList list;
    // The list takes a premultiplied background: white at alpha 0.5 becomes 128 in each channel.
    list.background = Pixel::From((background * background.a).WithAlpha(background.a));
    DrawViews(cameras, size, list);
    return Rasterize(list);
}

}  // namespace Tarvo::Drawing
