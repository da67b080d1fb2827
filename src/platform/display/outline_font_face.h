#pragma once

#include <memory>
#include <string>

namespace Tarvo {

class FontFace;

/// Opens the bytes of a TrueType or OpenType file, which the face keeps; null when they are none.
/// It uses FreeType and HarfBuzz, on which SDL_ttf stands, because that offers only whole-pixel
/// sizes, outlines and measures.
std::unique_ptr<FontFace> OpenOutlineFontFace(std::string bytes);

}  // namespace Tarvo
