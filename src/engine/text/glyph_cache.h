#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/host/font_face.h"
#include "engine/math/rect.h"

namespace Tarvo {

class Texture;

/// The white picture of a character on a page of the cache.
struct Glyph {
    /// Null for a character that shows nothing.
    const Texture* page = nullptr;
    /// In pixels from the pen, y up.
    Rect area;
    Rect uv;
};

/// The characters drawn so far, each at the sizes and outlines that it was drawn with.
class GlyphCache {
public:
    static constexpr int PAGE_SIDE = 1024;

    static GlyphCache& instance();

    /// Holds until `generation` changes.
    const Glyph& Get(FontFace& face, const GlyphRequest& request);

    /// Starts afresh once sizes that may never be seen again have filled too many pages. It must
    /// not be called while a draw list is being built.
    void ClearIfOverfull();

    std::uint32_t generation() const { return generation_; }

private:
    using Key = std::pair<const FontFace*, GlyphRequest>;

    /// A row of a page that takes glyphs of one height class.
    struct Shelf {
        Texture* page;
        Vec2i free;
        int height;
    };

    Glyph Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(Vec2i size);

    std::map<Key, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    std::size_t pageLimit_ = 2;
    std::uint32_t generation_ = 1;
    bool wasJustCleared_ = false;
};

}  // namespace Tarvo
