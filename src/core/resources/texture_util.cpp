/*
 * Samples, makes and rescales textures on the CPU, and turns a branch of the scene grey.
 * `ScaleTexture` reads the source into an image once, then has `SampleBilinear` work out each
 * target pixel from it.
 */
#include "core/resources/texture_util.h"

#include "engine/draw/renderers/renderer.h"

namespace Tarvo::TextureUtil {
namespace {

Color Mix(Color from, Color to, float share) {
    return from + (to - from) * share;
}

}  // namespace

Color SampleBilinear(const Image& image, Vec2 uv) {
    if (image.pixels.empty()) return Colors::CLEAR;
    // Texel centres lie at half steps, hence the 0.5. In an image 4 wide, u = 0.125 gives 0,
    // exactly texel 0, and u = 0.5 gives 1.5, an even mix of texels 1 and 2.
    const Vec2 position = uv * Vec2(image.size) - 0.5F;
    const Vec2 share = glm::fract(position);
    const auto at = [&](int right, int up) {
        const Vec2i texel =
            glm::clamp(Vec2i(glm::floor(position)) + Vec2i(right, up), Vec2i(0), image.size - 1);
        // `uv` counts rows from the bottom and the image from the top: with a height of 4, row 0
        // is read from row 3.
        return image.At(texel.x, image.size.y - 1 - texel.y).color();
    };
    return Mix(Mix(at(0, 0), at(1, 0), share.x), Mix(at(0, 1), at(1, 1), share.x), share.y);
}

TexturePtr CreateTexture2D(int width, int height, Color color) {
    return std::make_shared<Texture>(Image({width, height}, Pixel::From(color)));
}

TexturePtr ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    const Image original = source.Read();
    Image scaled(Vec2i(targetWidth, targetHeight));
    for (int y = 0; y < scaled.size.y; ++y) {
        for (int x = 0; x < scaled.size.x; ++x) {
            const Color color = SampleBilinear(original, Vec2(x, y) / Vec2(scaled.size));
            scaled.At(x, scaled.size.y - 1 - y) = Pixel::From(color);
        }
    }
    return std::make_shared<Texture>(scaled);
}

MaterialPtr ChangeColorIntoGray(SceneObject& target) {
    const std::vector<Renderer*> renderers = target.GetAllInBranch<Renderer>();
    if (renderers.empty()) return nullptr;
    // The renderers share this one clone, so a later change to the returned material shows on them
    // all.
    MaterialPtr gray = CloneMaterial(renderers.front()->material, Shaders::GRAY);
    for (Renderer* renderer : renderers) renderer->material = gray;
    return gray;
}

}  // namespace Tarvo::TextureUtil
