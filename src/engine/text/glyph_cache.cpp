/*
 * Keeps each glyph as a white picture with its coverage in the alpha, packed in rows on square
 * texture pages. Get looks a request up and, on a miss, lets the face render it and Store copy it
 * to the shelf that ShelfFor picks. ClearIfOverfull drops glyphs, shelves and pages together and
 * raises the generation, which tells text blocks that the page pointers they hold are stale.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <utility>

#include "engine/draw/pictures/texture.h"

namespace Tarvo {
namespace {

/// Empty pixels round each glyph. The inner ones are drawn with it, which keeps its edges smooth
/// when it is turned.
constexpr int PADDING = 2;
constexpr int DRAWN_PADDING = 1;

constexpr int SHELF_STEP = 8;

}  // namespace

GlyphCache& GlyphCache::instance() {
    static GlyphCache cache;
    return cache;
}

const Glyph& GlyphCache::Get(FontFace& face, const GlyphRequest& request) {
    const auto [entry, isNew] = glyphs_.try_emplace({&face, request});
    if (isNew) entry->second = Store(face.Render(request));
    return entry->second;
}

void GlyphCache::ClearIfOverfull() {
    // What a single frame needs is never too much, or every frame would start afresh.
    if (std::exchange(wasJustCleared_, false)) pageLimit_ = std::max(pageLimit_, pages_.size() + 1);
    // With a limit of 2, a third page causes a clearing. If the next call finds 3 pages again, the
    // limit rises to 4 and they stay.
    if (pages_.size() <= pageLimit_) return;
    glyphs_.clear();
    shelves_.clear();
    pages_.clear();
    ++generation_;
    wasJustCleared_ = true;
}

Glyph GlyphCache::Store(const GlyphBitmap& bitmap) {
    const Vec2i room = bitmap.size + 2 * PADDING;
    // The empty glyph returned here is cached like any other, so a blank or oversized character is
    // rendered once per generation.
    if (bitmap.coverage.empty() || std::max(room.x, room.y) > PAGE_SIDE) return {};

    Image image(bitmap.size);
    std::ranges::transform(bitmap.coverage, image.pixels.begin(), [](std::uint8_t alpha) {
        return Pixel{255, 255, 255, alpha};
    });
    Shelf& shelf = ShelfFor(room);
    const Vec2i at = shelf.free + PADDING;
    shelf.free.x += room.x;
    shelf.page->Write(image, at);

    const Vec2 size = bitmap.size + 2 * DRAWN_PADDING;
    const Vec2 corner = bitmap.bearing - Vec2i(0, bitmap.size.y) - DRAWN_PADDING;
    // Rows are written from the top of the page but texture coordinates count from the bottom: a
    // bitmap 20 tall at y 2 starts at 1024 - 2 - 20 = 1002, less the drawn padding.
    const Vec2 texel = Vec2i(at.x, PAGE_SIDE - at.y - bitmap.size.y) - DRAWN_PADDING;
    return {shelf.page, Rect::FromCorners(corner, corner + size),
            Rect::FromCorners(texel / float(PAGE_SIDE), (texel + size) / float(PAGE_SIDE))};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(Vec2i size) {
    // Rounds up to a multiple of the step, 21 to 24, so that glyphs of similar height share a
    // shelf.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.free.x + size.x <= PAGE_SIDE) return shelf;
    }
    // New shelves go on the last page, so the last shelf tells where its free space begins.
    // Without shelves the top equals the page side, which forces a first page.
    int top = shelves_.empty() ? PAGE_SIDE : shelves_.back().free.y + shelves_.back().height;
    if (top + height > PAGE_SIDE) {
        pages_.push_back(std::make_shared<Texture>(Vec2i(PAGE_SIDE)));
        top = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.back().get(), {0, top}, height});
}

}  // namespace Tarvo
