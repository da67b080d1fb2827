#pragma once

#include "engine/draw/draw_list.h"

namespace Tarvo {

/// Draws the part `area` of a list into premultiplied pixels of the list's size, without a graphics
/// card. A pixel comes out the same whatever area it is drawn as part of.
void Rasterize(const DrawList& list, const PixelRect& area, Image& target);

/// The whole picture of a list, with straight alpha.
Image Rasterize(const DrawList& list);

}  // namespace Tarvo
