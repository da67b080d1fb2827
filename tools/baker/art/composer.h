#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "baker/art/element.h"

namespace Tarvo {

/// Turns drawings that are made of shared pieces into SVG that stands alone:
///  - `<use href="file.svg#id">` becomes a group that holds that piece;
///  - `var(--name, fallback)` in an attribute becomes the value that the nearest `style` gives it;
///  - `<image href="emoji:X">` gets the picture of that glyph.
class Composer {
public:
    using Variables = std::map<std::string, std::string>;

    /// The variables on the root of `palette` hold in every drawing.
    explicit Composer(const std::filesystem::path& palette);

    /// The root element of a file, read once.
    const Element& Document(const std::filesystem::path& file);

    /// Composes `drawing`, an element of `file`. Throws on an unknown piece or variable.
    Element Compose(const Element& drawing, const std::filesystem::path& file);

private:
    Element Expand(const Element& source, const std::filesystem::path& file, Variables variables,
                   int depth);
    void InlinePiece(Element& use, const std::filesystem::path& file, const Variables& variables,
                     int depth);

    std::map<std::filesystem::path, Element> documents_;
    Variables palette_;
};

}  // namespace Tarvo
