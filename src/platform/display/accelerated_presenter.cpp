/*
 * Draws lists of quads into a window through SDL's accelerated renderer, keeping a copy on the
 * card of each texture level in use. A picture's list is grouped into batches, and each batch
 * looks up its copy, uploads the pixels again only if the texture's stamp has changed, and goes
 * out as one geometry call. Copies that stay unused are dropped after the picture is shown.
 */
#include <map>
#include <vector>

#include <SDL.h>

#include "engine/draw/pictures/texture.h"
#include "engine/raster/batcher.h"
#include "platform/display/owned.h"
#include "platform/display/presenter.h"

namespace Tarvo {
namespace {

using SdlRenderer = Owned<SDL_Renderer*, SDL_DestroyRenderer>;

/// A texture that this many pictures have not used is taken off the card.
constexpr int UNUSED_PICTURES = 600;

// Colours must already be multiplied by their alpha: 0.5 at alpha 0.5 over 0.4 gives 0.5 + 0.4 *
// (1 - 0.5) = 0.7.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class AcceleratedPresenter : public Presenter {
public:
    explicit AcceleratedPresenter(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

    Vec2i size() const override {
        Vec2i pixels;
        SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
        return pixels;
    }

    void Invalidate() override { uploads_.clear(); }

    void Present(const DrawList& list) override {
        const Pixel back = list.background;
        SDL_SetRenderDrawColor(renderer_.get(), back.r, back.g, back.b, back.a);
        // Clearing ignores the clip rectangle that the last batch of the previous picture left
        // set.
        SDL_RenderClear(renderer_.get());
        for (const Batch& batch : batcher_.Group(list)) Draw(batch);
        SDL_RenderPresent(renderer_.get());

        // Drawing resets an age to 0, so a copy used in this picture leaves at 1 and goes at the
        // end of the 600th picture in a row without it, at 601.
        for (auto& [key, upload] : uploads_) ++upload.age;
        std::erase_if(uploads_,
                      [](const auto& entry) { return entry.second.age > UNUSED_PICTURES; });
    }

private:
    struct Upload {
        Owned<SDL_Texture*, SDL_DestroyTexture> texture;
        Vec2i size;
        std::uint32_t stamp = 0;
        int age = 0;
    };

    // Texture, level and clip are read from the first quad alone, so the whole batch must share
    // them.
    void Draw(const Batch& batch) {
        const ScreenQuad& first = *batch.front();
        SDL_Texture* texture = nullptr;
        Vec2 uvScale(1);
        if (first.texture) {
            const Upload& upload = UploadOf(*first.texture, first.textureLevel);
            texture = upload.texture.get();
            // For a picture 5 wide, level 1 is 3 wide and spans 6, so u is scaled by 5/6.
            if (!texture) return;
            // Halving rounds an odd size up, so a level can reach a little beyond the picture.
            uvScale = Vec2(first.texture->size()) / Vec2(upload.size << first.textureLevel);
        }

        vertices_.clear();
        for (const ScreenQuad* quad : batch) {
            // Two triangles that share the diagonal from corner 0 to corner 2, as no index list is
            // passed.
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const auto& [position, color, uv] = quad->corners[corner];
                const Vec2 inside = glm::clamp(uv * uvScale, 0.0f, 1.0f);
                vertices_.push_back({{position.x, position.y},
                                     {color.r, color.g, color.b, color.a},
                                     {inside.x, inside.y}});
            }
        }
        const SDL_Rect clip{first.clip.left, first.clip.top, first.clip.width(),
                            first.clip.height()};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), int(vertices_.size()),
                           nullptr, 0);
    }

    const Upload& UploadOf(const Texture& texture, int level) {
        Upload& upload = uploads_[{texture.id(), level}];
        upload.age = 0;
        // A new entry has stamp 0, so a texture's own stamp must differ from 0 to be uploaded at
        // all.
        if (upload.stamp == texture.stamp()) return upload;

        const Image& image = texture.Level(level);
        if (upload.size != image.size) {
            upload.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, image.size.x,
                                                   image.size.y));
            upload.size = image.size;
            // Textured geometry blends by the texture's mode, not the renderer's, so each new
            // texture needs it set.
            SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlending());
            SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(upload.texture.get(), nullptr, image.pixels.data(),
                          image.size.x * int(sizeof(Pixel)));
        upload.stamp = texture.stamp();
        return upload;
    }

    // Declared before the uploads so that it is destroyed after them: a texture must not outlive
    // its renderer.
    SdlRenderer renderer_;
    /// By texture id and level.
    std::map<std::pair<std::uint32_t, int>, Upload> uploads_;
    Batcher batcher_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace

std::unique_ptr<Presenter> MakeAcceleratedPresenter(SDL_Window* window) {
    // SDL reads this hint while creating the renderer, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlRenderer renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A driver may refuse a custom blend mode; the renderer is then released and the caller gets
    // null.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0)
        return nullptr;
    return std::make_unique<AcceleratedPresenter>(std::move(renderer));
}

}  // namespace Tarvo
