#include "baker/art/picture.h"

#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace Tarvo {

Picture::Picture(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {}

std::string Picture::ToPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), append, &png);
    return png;
}

void Picture::Save(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

Picture RenderSvg(const std::string& svg, int width, int height) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    Picture picture(width, height);
    const RsvgRectangle area{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle ||
        !rsvg_handle_render_document(handle.get(), picture.Paint().get(), &area, &error)) {
        throw std::runtime_error(error->message);
    }
    return picture;
}

Picture RenderEmoji(const std::string& glyph) {
    // The font holds bitmaps of 136 x 128 pixels, which it shows unscaled at this size.
    constexpr int SIDE = 136;
    constexpr double NATIVE_SIZE = 109;

    Picture picture(SIDE, SIDE);
    const auto painter = picture.Paint();
    cairo_select_font_face(painter.get(), "Noto Color Emoji", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter.get(), NATIVE_SIZE);
    cairo_text_extents_t box;
    cairo_text_extents(painter.get(), glyph.c_str(), &box);
    if (box.width < NATIVE_SIZE || box.width > SIDE + 1) {
        throw std::runtime_error(fmt::format("'{}' is not one glyph of the emoji font", glyph));
    }
    cairo_move_to(painter.get(), (SIDE - box.width) / 2 - box.x_bearing,
                  (SIDE - box.height) / 2 - box.y_bearing);
    cairo_show_text(painter.get(), glyph.c_str());
    return picture;
}

}  // namespace Tarvo
