#pragma once

#include <filesystem>
#include <memory>

namespace Tarvo {

class FontFace;

/// Opens a TrueType or OpenType file; null when it is none. It uses FreeType and HarfBuzz, on which
/// SDL_ttf stands, because that offers only whole-pixel sizes, outlines and measures.
std::unique_ptr<FontFace> OpenOutlineFontFace(const std::filesystem::path& file);

}  // namespace Tarvo
