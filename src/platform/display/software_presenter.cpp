/*
 * Draws each list into a frame kept in memory and copies the areas that `FrameBuffer::Update`
 * reports to the window's surface. SDL is then told to show those same rectangles, so the rest of
 * the window stays as it was.
 */
#include <cstddef>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/raster/frame_buffer.h"
#include "platform/display/presenter.h"

namespace Tarvo {
namespace {

class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window_(window) {
        // X11 takes pixels as they are; SDL would otherwise load OpenGL just to pass them on.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            // SDL reads this hint when it first makes the window's surface, so it must be set
            // before `size` or `Present` asks for one.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }

    Vec2i size() const override {
        // Asked for anew each time, because SDL replaces the surface when the window is resized.
        const SDL_Surface* surface = SDL_GetWindowSurface(window_);
        return surface ? Vec2i(surface->w, surface->h) : Vec2i(0);
    }

    void Invalidate() override { frame_.Invalidate(); }

    void Present(const DrawList& list) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // A list made for another size is skipped, as its areas could reach past the surface.
        if (!surface || Vec2i(surface->w, surface->h) != list.size) return;
        changed_.clear();
        for (const PixelRect& area : frame_.Update(list)) {
            Copy(area, *surface);
            changed_.push_back({area.left, area.top, area.width(), area.height()});
        }
        SDL_UpdateWindowSurfaceRects(window_, changed_.data(), int(changed_.size()));
    }

private:
    void Copy(const PixelRect& area, SDL_Surface& surface) const {
        const Image& picture = frame_.picture();
        // With a pitch of 2160 and 4 bytes a pixel, an area at left 10, top 2 starts at byte 4360.
        auto* target = static_cast<Uint8*>(surface.pixels) +
                       std::ptrdiff_t(area.top) * surface.pitch +
                       std::ptrdiff_t(area.left) * surface.format->BytesPerPixel;
        SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_RGBA32,
                          &picture.At(area.left, area.top), picture.size.x * int(sizeof(Pixel)),
                          surface.format->format, target, surface.pitch);
    }

    SDL_Window* window_;
    FrameBuffer frame_;
    std::vector<SDL_Rect> changed_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace Tarvo
