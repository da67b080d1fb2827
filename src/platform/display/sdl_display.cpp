/*
 * Decodes PNG and JPEG files into RGBA pixels, encodes pixels as PNG and opens outline fonts.
 * `DecodeImage` reads the declared size from the header first, so that a picture with too long a
 * side is refused before memory is spent on its pixels. The decoded pixels belong to a surface
 * that is freed on return, so the callback must copy what it wants to keep.
 */
#include "platform/display/sdl_display.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <SDL_image.h>

#include "engine/draw/pictures/image.h"
#include "engine/host/font_face.h"
#include "platform/display/outline_font_face.h"
#include "platform/display/owned.h"

namespace Tarvo {
namespace {

using Surface = Owned<SDL_Surface*, SDL_FreeSurface>;

// The casts keep bytes from 0x80 up from turning negative: 0x02 and 0x1C give 540. The caller
// makes sure that both bytes exist.
int BigEndian16(std::string_view bytes, std::size_t at) {
    return (std::uint8_t(bytes[at]) << 8) | std::uint8_t(bytes[at + 1]);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return std::uint32_t(BigEndian16(bytes, at)) << 16 | std::uint32_t(BigEndian16(bytes, at + 2));
}

/// The size that a PNG or JPEG file declares, before any of its pixels are read; none when its
/// header cannot be found.
std::optional<Vec2i> DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        // The signature takes 8 bytes, the chunk's length and name 4 each, so the width stands at
        // 16 and the height at 20.
        if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        // Held just past the limit, so that a side beyond an int's range still reads as too large.
        const auto side = [&](std::size_t at) {
            return int(
                std::min<std::uint32_t>(BigEndian32(bytes, at), Display::MAX_PICTURE_SIDE + 1));
        };
        return Vec2i(side(16), side(20));
    }
    // A JPEG's frame header follows segments that each give their length.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian16(bytes, at + 2)) {
        // A segment's length counts its own two bytes but not the marker's: one at 2 with length
        // 16 is followed by one at 20. Even a length of 0 moves on by 2, so the loop ends.
        if (std::uint8_t(bytes[at]) != 0xFF) return std::nullopt;
        const int marker = std::uint8_t(bytes[at + 1]);
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The height comes before the width here, unlike in a PNG. The loop's bound of 9 bytes
        // covers both.
        if (isFrame) return Vec2i(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
    }
    return std::nullopt;
}

// Stands in for a stream's write function, which has to return the number of items written, not
// bytes.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size,
                           std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

bool SdlDisplay::DecodeImage(std::string_view bytes, const std::function<void(ImageView)>& use) {
    // SDL takes the length as an int.
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return false;
    const Owned<SDL_RWops*, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
    // Both checks put the stream back where it was, so the loading below starts at the first byte.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return false;
    const std::optional<Vec2i> size = DeclaredSize(bytes);
    if (!size || glm::any(glm::greaterThan(*size, Vec2i(Display::MAX_PICTURE_SIDE)))) return false;
    Surface surface(IMG_Load_RW(stream.get(), false));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before `reset` frees the old one; a failed conversion leaves
        // null for the next check.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return false;
    use({{surface->w, surface->h},
         {static_cast<const Pixel*>(surface->pixels), std::size_t(surface->w) * surface->h}});
    return true;
}

std::string SdlDisplay::EncodePng(ImageView image, bool withAlpha) {
    if (image.pixels.empty()) return {};
    // The surface borrows the caller's pixels and does not free them.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(image.pixels.data()), image.size.x, image.size.y, 32,
        image.size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    // A surface without an alpha mask is saved with three channels.
    if (surface && !withAlpha) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // A failed save may have written some bytes already, so an empty string is returned instead.
    return surface && IMG_SavePNG_RW(surface.get(), &stream, false) == 0 ? bytes : std::string();
}

std::unique_ptr<FontFace> SdlDisplay::OpenFont(std::string bytes) {
    return OpenOutlineFontFace(std::move(bytes));
}

}  // namespace Tarvo
