/*
 * Turns SVG drawings into named pictures with nine-slice borders. Each drawing passes through
 * Render, which lets a Composer resolve its shared pieces and variables, fills in missing
 * attributes, and then rasterizes the result. RenderFolder uses one Composer for the whole folder,
 * so the palette and the pieces are loaded once, while RenderFile makes its own for a single
 * drawing.
 */
#include "baker/art/artwork.h"

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "baker/art/composer.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

constexpr double PIXELS_PER_UNIT = 2;
constexpr const char* PALETTE = "pieces/palette.svg";

/// Reads exactly N lengths in design units from an attribute and returns them in pixels.
template <size_t N>
std::array<int, N> Pixels(const Element& svg, const std::string& attribute) {
    std::istringstream lengths(svg.Attribute(attribute));
    std::array<int, N> pixels{};
    for (int& value : pixels) {
        double length = 0;
        if (!(lengths >> length) || length < 0) {
            throw std::runtime_error(fmt::format("'{}' needs {} length(s)", attribute, N));
        }
        // Rounds to the nearest pixel, halves upward: 10.25 units are 20.5 and become 21.
        value = static_cast<int>(std::lround(length * PIXELS_PER_UNIT));
    }
    return pixels;
}

// The try block spans the whole function, so an error from any step gets the file and the
// drawing's name put in front.
Artwork Render(Composer& composer, const Element& drawing, const fs::path& file,
               const std::string& name) try {
    if (name.empty()) throw std::runtime_error("a drawing needs an id");
    Element svg = composer.Compose(drawing, file);
    svg.attributes.try_emplace("data-border", "0 0 0 0");
    // The view box stays in design units while the picture is rendered in pixels, and that is what
    // scales the drawing. A width of 40 and a height of 20 give the box "0 0 40 20" and a picture
    // of 80 by 40.
    svg.attributes.try_emplace(
        "viewBox", fmt::format("0 0 {} {}", svg.Attribute("width"), svg.Attribute("height")));
    const int width = Pixels<1>(svg, "width")[0];
    const int height = Pixels<1>(svg, "height")[0];
    const auto border = Pixels<4>(svg, "data-border");
    // At least one pixel must remain to be stretched: in a picture 80 wide, borders of 40 and 40
    // are refused.
    if (border[0] + border[2] >= width || border[1] + border[3] >= height) {
        throw std::runtime_error("the borders leave no middle");
    }
    return {name, RenderSvg(svg.ToXml(), width, height), border, svg.Attribute("data-alias")};
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: '{}': {}", file.string(), name, error.what()));
}

}  // namespace

std::vector<Artwork> RenderFolder(const fs::path& folder) {
    // A directory is listed in no fixed order; the set sorts the paths, so the artworks come out
    // the same way each time.
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }

    Composer composer(folder / ".." / PALETTE);
    std::vector<Artwork> artworks;
    // Shared by all files, so two files can't use the same name either.
    std::set<std::string> names;
    const auto add = [&](const Element& drawing, const fs::path& file, const std::string& name) {
        if (!names.insert(name).second) {
            throw std::runtime_error(fmt::format("{}: '{}' is drawn twice", file.string(), name));
        }
        artworks.push_back(Render(composer, drawing, file, name));
    };
    for (const fs::path& file : files) {
        // The reference stays valid while `add` loads further documents, because the Composer
        // keeps them in a std::map, whose elements don't move.
        const Element& root = composer.Document(file);
        if (root.attributes.contains("width")) {
            add(root, file, file.stem());
            // Nested `<svg>` elements of a sized root are parts of that one drawing, not drawings
            // of their own.
            continue;
        }
        for (const Element& child : root.children) {
            if (child.name == "svg") add(child, file, child.Attribute("id"));
        }
    }
    return artworks;
}

Artwork RenderFile(const fs::path& file) {
    Composer composer(file.parent_path() / PALETTE);
    return Render(composer, composer.Document(file), file, file.stem());
}

}  // namespace Tarvo
