/*
 * Holds pictures as premultiplied pixels and makes their smaller levels on demand, from the image
 * file or from the next finer level. A texture that stands for a file keeps no pixels until Level
 * needs them, and Read decodes the file anew each time. Writing cuts the tie to the file, drops
 * the smaller levels and takes a new stamp, by which Gray and Silhouette tell that their copies
 * are stale.
 */
#include "engine/draw/pictures/texture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/shipped_files.h"
#include "engine/host/display.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

std::uint32_t NextStamp() {
    static std::uint32_t last = 0;
    // The first stamp is 1, so the 0 in an unused Derived does not match and its copy gets built.
    return ++last;
}

}  // namespace

Texture::Texture(const Image& image)
    : size_(image.size), id_(NextStamp()), stamp_(id_), levels_{Premultiplied(image)} {}

Texture::Texture(Vec2i size) : size_(size), id_(NextStamp()), stamp_(id_), levels_{Image(size)} {}

Texture::Texture(std::filesystem::path file, Vec2i size)
    : file_(std::move(file)), size_(size), id_(NextStamp()), stamp_(id_) {}

Image Texture::Read() const {
    if (file_.empty()) return Straightened(levels_[0]);
    return Load([](ImageView view) { return Image(view); });
}

void Texture::Write(const Image& image) {
    size_ = image.size;
    levels_[0] = Premultiplied(image);
    NoteChange();
}

void Texture::Write(const Image& part, Vec2i at) {
    const Vec2i end = at + part.size;
    if (at.x < 0 || at.y < 0 || end.x > size_.x || end.y > size_.y) {
        throw std::out_of_range("The part does not lie inside the texture");
    }
    // An empty part changes no pixels, so the stamp stays as it is.
    if (part.pixels.empty()) return;
    // The old pixels must be in memory first, because NoteChange forgets the file and everything
    // round the part would be lost.
    Level(0);
    const Image source = Premultiplied(part);
    for (int y = 0; y < part.size.y; ++y) {
        std::copy_n(&source.At(0, y), part.size.x, &levels_[0].At(at.x, at.y + y));
    }
    NoteChange();
}

const Image& Texture::Level(int level) const {
    Image& image = levels_.at(level);
    if (!image.pixels.empty()) return image;
    if (level == 0) {
        if (!file_.empty()) image = Load(Premultiplied);
    } else if (level == 1 && !file_.empty() && levels_[0].pixels.empty()) {
        // Halving straight from the file spares the memory of a full-sized level that nobody has
        // asked for.
        image = Load(PremultipliedHalf);
    } else {
        // The recursion fills every missing level on the way down from a finer one.
        image = Half(Level(level - 1));
    }
    return image;
}

const Texture& Texture::Gray() const {
    return Derive(gray_, [](Pixel pixel) { return Pixel::From(Grayed(pixel.color())); });
}

const Texture& Texture::Silhouette() const {
    return Derive(silhouette_, [](Pixel pixel) { return Pixel{255, 255, 255, pixel.a}; });
}

const Texture& Texture::Derive(Derived& derived, Pixel (*convert)(Pixel)) const {
    if (derived.stamp == stamp_) return *derived.texture;
    // Read gives straight colours, which the conversions expect; Write premultiplies the result
    // again.
    Image image = Read();
    for (Pixel& pixel : image.pixels) pixel = convert(pixel);
    // Rewritten in place, because the list that is being built may already point at it.
    if (!derived.texture) derived.texture = std::make_unique<Texture>(Image());
    derived.texture->Write(image);
    // This is the source's stamp, not the copy's own, since it is compared with the source's next
    // time.
    derived.stamp = stamp_;
    return *derived.texture;
}

Image Texture::Load(Image (*convert)(ImageView)) const {
    Image image;
    if (const auto bytes = ReadAsset(file_)) {
        Host::current().display().DecodeImage(*bytes, [&](ImageView view) {
            if (view.size == size_) image = convert(view);
        });
        if (image.pixels.empty()) {
            ReportUnusableAsset(file_,
                                fmt::format("is no picture of {} x {} pixels", size_.x, size_.y));
        }
    }
    // A clear picture of the declared size stands in for a failed load. Once it has pixels, Level
    // keeps it and does not open the file again.
    return image.pixels.empty() ? convert(Image(size_)) : image;
}

void Texture::NoteChange() {
    file_.clear();
    // Level 0 is left out because the caller has just written it.
    for (Image& level : std::span(levels_).subspan(1)) level = {};
    stamp_ = NextStamp();
}

}  // namespace Tarvo
