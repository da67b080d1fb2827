#pragma once

#include <filesystem>
#include <vector>

#include "baker/art/artwork.h"

namespace Tarvo {

/// Writes the index `file` and, beside it, the pages that hold the artworks. The index has a line
/// `page FILE WIDTH HEIGHT` for each page, followed by a line
/// `sprite NAME X Y WIDTH HEIGHT LEFT TOP RIGHT BOTTOM` for each sprite on it.
void WriteAtlas(std::vector<Artwork> artworks, const std::filesystem::path& file);

/// Writes one picture of all the artworks with their names, for whoever is drawing them.
void WriteContactSheet(const std::vector<Artwork>& artworks, const std::filesystem::path& file);

}  // namespace Tarvo
