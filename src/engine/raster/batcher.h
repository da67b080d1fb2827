#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

namespace Tarvo {

/// Quads that a graphics card can draw in one call: they share texture, level and clip.
using Batch = std::vector<const ScreenQuad*>;

/// Groups a list's quads into few batches without changing the picture. A quad joins an earlier
/// batch when nothing in between lies under it, so a board on which crates and their numbers
/// alternate takes a few calls instead of two for each crate.
class Batcher {
public:
    /// The batches in drawing order; none is empty. They point into `list`.
    std::span<const Batch> Group(const DrawList& list);

private:
    std::vector<Batch> batches_;
    /// For each cell of a coarse grid, the last batch that draws in it.
    std::vector<int> topmost_;
};

}  // namespace Tarvo
