#include "baker/art/packer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Tarvo {
namespace {

constexpr int PAGE_SIDE = 2048;
/// Each sprite's edge pixels are repeated this far, so that filtering never reads a neighbor.
constexpr int PADDING = 8;

struct Box {
    int x, y, width, height;
};

struct Placement {
    const Artwork* artwork;
    int x, y;
};

/// Hands out room by cutting each box from the highest free rectangle that holds it.
struct Page {
    std::vector<Box> free;
    std::vector<Placement> placements;
    int width = 0;
    int height = 0;

    bool TryPlace(const Artwork& artwork) {
        const int w = artwork.picture.width() + 2 * PADDING;
        const int h = artwork.picture.height() + 2 * PADDING;
        std::ranges::stable_sort(free, {}, &Box::y);
        const auto found =
            std::ranges::find_if(free, [&](Box box) { return box.width >= w && box.height >= h; });
        if (found == free.end()) return false;

        const Box room = *found;
        *found = {room.x + w, room.y, room.width - w, h};
        free.push_back({room.x, room.y + h, room.width, room.height - h});
        placements.push_back({&artwork, room.x + PADDING, room.y + PADDING});
        width = std::max(width, room.x + w);
        height = std::max(height, room.y + h);
        return true;
    }

    Picture Draw() const {
        Picture picture(width, height);
        const auto painter = picture.Paint();
        for (const auto& [artwork, x, y] : placements) {
            cairo_set_source_surface(painter.get(), artwork->picture.surface(), x, y);
            cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
            cairo_rectangle(painter.get(), x - PADDING, y - PADDING,
                            artwork->picture.width() + 2 * PADDING,
                            artwork->picture.height() + 2 * PADDING);
            cairo_fill(painter.get());
        }
        return picture;
    }
};

/// There are no pages when an artwork does not fit that width.
std::vector<Page> Pack(const std::vector<Artwork>& artworks, int width) {
    std::vector<Page> pages;
    for (const Artwork& artwork : artworks) {
        const auto takes = [&](Page& page) { return page.TryPlace(artwork); };
        if (std::ranges::any_of(pages, takes)) continue;
        pages.push_back({.free = {{0, 0, width, PAGE_SIDE}}});
        if (!takes(pages.back())) return {};
    }
    return pages;
}

/// What a packing costs: its pixels, and a little for each page, since pages break batches.
int Cost(const std::vector<Page>& pages) {
    constexpr int PAGE_COST = 100'000;
    int cost = 0;
    for (const Page& page : pages) cost += page.width * page.height + PAGE_COST;
    return cost;
}

std::vector<Page> PackTightly(const std::vector<Artwork>& artworks) {
    for (const Artwork& artwork : artworks) {
        if (std::max(artwork.picture.width(), artwork.picture.height()) + 2 * PADDING > PAGE_SIDE) {
            throw std::runtime_error(fmt::format("'{}' is larger than a page", artwork.name));
        }
    }
    std::vector<Page> best = Pack(artworks, PAGE_SIDE);
    for (int width = PAGE_SIDE / 2; width < PAGE_SIDE; width += PADDING) {
        std::vector<Page> pages = Pack(artworks, width);
        if (!pages.empty() && Cost(pages) < Cost(best)) best = std::move(pages);
    }
    return best;
}

}  // namespace

void WriteAtlas(std::vector<Artwork> artworks, const std::filesystem::path& file) {
    std::ranges::stable_sort(artworks, std::greater(),
                             [](const Artwork& artwork) { return artwork.picture.height(); });
    std::string index;
    int number = 0;
    for (const Page& page : PackTightly(artworks)) {
        const std::string name = fmt::format("{}_{}.png", file.stem().string(), number++);
        page.Draw().Save(file.parent_path() / name);
        index += fmt::format("page {} {} {}\n", name, page.width, page.height);
        for (const auto& [artwork, x, y] : page.placements) {
            for (const std::string& sprite : {artwork->name, artwork->alias}) {
                if (sprite.empty()) continue;
                index += fmt::format("sprite {} {} {} {} {} {}\n", sprite, x, y,
                                     artwork->picture.width(), artwork->picture.height(),
                                     fmt::join(artwork->border, " "));
            }
        }
    }
    if (!(std::ofstream(file) << index << std::flush)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

void WriteContactSheet(const std::vector<Artwork>& artworks, const std::filesystem::path& file) {
    constexpr int WIDTH = 2400;
    constexpr int MIN_CELL = 150;
    constexpr int GAP = 12;
    constexpr int CAPTION = 20;
    constexpr int CAPTION_RAISE = CAPTION / 4;

    std::vector<Placement> placements;
    int left = GAP, top = GAP, bottom = GAP;
    for (const Artwork& artwork : artworks) {
        const int cell = std::max(artwork.picture.width(), MIN_CELL) + GAP;
        if (left + cell > WIDTH) left = GAP, top = bottom;
        placements.push_back({&artwork, left, top + CAPTION});
        left += cell;
        bottom = std::max(bottom, top + CAPTION + artwork.picture.height() + GAP);
    }

    Picture sheet(WIDTH, bottom);
    const auto painter = sheet.Paint();
    cairo_set_source_rgb(painter.get(), 0.62, 0.56, 0.52);
    cairo_paint(painter.get());
    cairo_set_font_size(painter.get(), CAPTION - 2);
    for (const auto& [artwork, x, y] : placements) {
        cairo_set_source_surface(painter.get(), artwork->picture.surface(), x, y);
        cairo_paint(painter.get());
        cairo_set_source_rgb(painter.get(), 0, 0, 0);
        cairo_move_to(painter.get(), x, y - CAPTION_RAISE);
        cairo_show_text(painter.get(), artwork->name.c_str());
    }
    sheet.Save(file);
}

}  // namespace Tarvo
