/*
 * Sorts quads into batches with a coarse grid that remembers the last batch drawn in each cell. A
 * quad may go no earlier than the highest batch under it; from there it takes the first one it can
 * share, or opens a new one. Quads within a batch keep the list's order.
 */
#include "engine/raster/batcher.h"

#include <algorithm>

namespace Tarvo {
namespace {

/// The grid has about this many cells along the screen's longer side.
constexpr int CELLS = 160;

bool CanShareBatch(const ScreenQuad& x, const ScreenQuad& y) {
    return x.texture == y.texture && x.textureLevel == y.textureLevel && x.clip == y.clip;
}

}  // namespace

std::span<const Batch> Batcher::Group(const DrawList& list) {
    // Adding one keeps the size above zero: 1920 pixels give cells of 13.
    const int cellSize = std::max(list.size.x, list.size.y) / CELLS + 1;
    const PixelRect grid = PixelRect{0, 0, list.size.x, list.size.y}.InCells(cellSize);
    topmost_.assign(std::size_t(grid.width()) * grid.height(), 0);
    // Emptied batches keep their memory for the next list.
    for (Batch& batch : batches_) batch.clear();

    int count = 0;
    for (const ScreenQuad& quad : list.quads) {
        const PixelRect cells = quad.bounds.InCells(cellSize);
        const auto row = [&](int y) {
            return std::span(topmost_).subspan(y * grid.width() + cells.left, cells.width());
        };

        int index = 0;
        for (int y = cells.top; y < cells.bottom; ++y)
            index = std::max(index, std::ranges::max(row(y)));
        while (index < count && !CanShareBatch(*batches_[index].front(), quad)) ++index;
        for (int y = cells.top; y < cells.bottom; ++y) std::ranges::fill(row(y), index);

        count = std::max(count, index + 1);
        if (count > std::ssize(batches_)) batches_.emplace_back();
        batches_[index].push_back(&quad);
    }
    return std::span(batches_).first(count);
}

}  // namespace Tarvo
