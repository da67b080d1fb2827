/*
 * Redraws just the tiles whose content has changed. `HashTiles` boils down what the new list draws
 * in each tile to one number, `FindChanges` compares these with the numbers of the picture shown,
 * and `Update` rasterizes the areas that differ. The hashes are swapped after that, so that the
 * next update compares with this one.
 */
#include "engine/raster/frame_buffer.h"

#include <bit>

#include "engine/raster/rasterizer.h"

namespace Tarvo {
namespace {

constexpr int TILE = 32;

}  // namespace

std::span<const PixelRect> FrameBuffer::Update(const DrawList& list) {
    if (picture_.size != list.size) {
        picture_ = Image(list.size);
        // The old hashes belong to a different grid of tiles.
        Invalidate();
    }
    const PixelRect whole{0, 0, list.size.x, list.size.y};
    HashTiles(list, whole.InCells(TILE));
    FindChanges(whole.InCells(TILE));
    for (PixelRect& area : changes_) {
        area = area.Intersection(whole);
        Rasterize(list, area, picture_);
    }
    shown_.swap(wanted_);
    return changes_;
}

void FrameBuffer::HashTiles(const DrawList& list, const PixelRect& grid) {
    // Starting from the background lets a change of it show in tiles without quads too.
    wanted_.assign(std::size_t(grid.width()) * grid.height(),
                   std::bit_cast<std::uint32_t>(list.background));
    for (const ScreenQuad& quad : list.quads) {
        const std::uint64_t hash = quad.Hash();
        const PixelRect tiles = quad.bounds.InCells(TILE);
        for (int y = tiles.top; y < tiles.bottom; ++y) {
            for (int x = tiles.left; x < tiles.right; ++x) {
                std::uint64_t& tile = wanted_[y * grid.width() + x];
                tile = MixHash(tile, hash);
            }
        }
    }
}

void FrameBuffer::FindChanges(const PixelRect& grid) {
    changes_.clear();
    for (int y = 0; y < grid.height(); ++y) {
        bool joins = false;
        for (int x = 0; x < grid.width(); ++x) {
            const std::size_t tile = y * grid.width() + x;
            const bool changed = shown_.empty() || shown_[tile] != wanted_[tile];
            // Changed neighbours in a row join: tiles 1 and 2 of the top row become one area from
            // 32 to 96 across.
            if (changed && !joins)
                changes_.push_back({x * TILE, y * TILE, x * TILE, (y + 1) * TILE});
            if (changed) changes_.back().right += TILE;
            joins = changed;
        }
    }
}

}  // namespace Tarvo
