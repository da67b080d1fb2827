#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <cairo.h>

namespace Tarvo {

/// Pixels with transparency that can be painted on. Copies share their pixels.
class Picture {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Picture(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }

    Painter Paint() { return {cairo_create(surface()), cairo_destroy}; }
    std::string ToPng() const;
    void Save(const std::filesystem::path& file) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

/// Draws an SVG document so that it fills a picture of that size. Throws if it is not valid.
Picture RenderSvg(const std::string& svg, int width, int height);

/// Draws one glyph of the color emoji font in the middle of a square. Throws if there is none.
Picture RenderEmoji(const std::string& glyph);

}  // namespace Tarvo
