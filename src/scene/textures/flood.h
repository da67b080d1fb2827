#pragma once

#include <vector>

#include "engine/draw/pictures/image.h"

namespace Tarvo {

/// Paints the pixels that `belongs` accepts and that are joined to `start`, counted from the top
/// left, by their sides. It stops at pixels that have the new colour already, and a start outside
/// the image paints nothing.
template <class Predicate>
void Flood(Image& image, Vec2i start, Pixel paint, Predicate belongs) {
    std::vector<Vec2i> pending{start};
    while (!pending.empty()) {
        const Vec2i at = pending.back();
        pending.pop_back();
        if (at.x < 0 || at.y < 0 || at.x >= image.size.x || at.y >= image.size.y) continue;
        Pixel& pixel = image.At(at.x, at.y);
        if (pixel == paint || !belongs(pixel)) continue;
        pixel = paint;
        for (const Vec2i& step : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)}) {
            pending.push_back(at + step);
        }
    }
}

}  // namespace Tarvo
