#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "baker/art/picture.h"

namespace Tarvo {

/// A drawing turned into pixels, at two pixels to a design unit.
struct Artwork {
    std::string name;
    Picture picture;
    /// The nine-slice borders in pixels: left, top, right, bottom.
    std::array<int, 4> border;
    /// A second name for the same pixels, from the attribute `data-alias`; usually empty.
    std::string alias;
};

/// Renders the drawings of a folder of `assets/art`, in the order of their files. A file whose root
/// has a size is one drawing, named after the file; otherwise each `<svg>` child is one, named by
/// its id. Throws, naming the file and the drawing, if one is broken or a name comes twice.
std::vector<Artwork> RenderFolder(const std::filesystem::path& folder);

/// Renders a file that lies directly in `assets/art` and is one drawing.
Artwork RenderFile(const std::filesystem::path& file);

}  // namespace Tarvo
