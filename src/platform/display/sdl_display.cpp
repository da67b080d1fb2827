#include "platform/display/sdl_display.h"

#include <limits>

#include <SDL_image.h>

#include "engine/draw/pictures/image.h"
#include "engine/host/font_face.h"
#include "platform/display/outline_font_face.h"
#include "platform/display/owned.h"

namespace Tarvo {
namespace {

using Surface = Owned<SDL_Surface*, SDL_FreeSurface>;

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size,
                           std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

bool SdlDisplay::DecodeImage(std::string_view bytes, const std::function<void(ImageView)>& use) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return false;
    const Owned<SDL_RWops*, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return false;
    Surface surface(IMG_Load_RW(stream.get(), false));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return false;
    use({{surface->w, surface->h},
         {static_cast<const Pixel*>(surface->pixels), std::size_t(surface->w) * surface->h}});
    return true;
}

std::string SdlDisplay::EncodePng(ImageView image, bool withAlpha) {
    if (image.pixels.empty()) return {};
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
    return surface && IMG_SavePNG_RW(surface.get(), &stream, false) == 0 ? bytes : std::string();
}

std::unique_ptr<FontFace> SdlDisplay::OpenFont(const std::filesystem::path& file) {
    return OpenOutlineFontFace(file);
}

}  // namespace Tarvo
