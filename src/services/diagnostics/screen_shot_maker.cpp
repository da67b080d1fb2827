/*
 * Renders the chosen cameras into an image, cuts a part out of it and blends an overlay over the
 * result. `TakeScreenShot` starts a routine that does this at the end of the frame, while the
 * `TakeCroppedScreenShot` overloads do it at once. Areas count rows from the bottom and images
 * from the top, so cropping and merging both convert through `TopLeft`.
 */
#include "services/diagnostics/screen_shot_maker.h"

#include "core/resources/texture_util.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/draw/screen.h"
#include "engine/math/rounding.h"
#include "engine/routine/waits.h"

namespace Tarvo {
namespace {

/// The area's top left corner in an image's own rows, which run downwards.
Vec2i TopLeft(const ScreenShotArea& area, const Image& image) {
    // In an image 240 high, an area with y = 60 and height 100 starts at row 240 - 60 - 100 = 80.
    return {area.x, image.size.y - area.y - area.height};
}

// Keeps the proportions: a shape of 1920 by 1080 at width 320 gives 1080 / 1920 * 320 = 180.
// `shape.x` must not be zero.
float HeightAtWidth(Vec2 shape, int width) {
    return shape.y / shape.x * static_cast<float>(width);
}

}  // namespace

void ScreenShotMaker::OnBeforeFirstFrame() {
    // Replaces whatever `cameras` held until then.
    if (useSceneCameras) cameras = {Camera::main(), Camera::ForLayer(Camera::INTERFACE_LAYER)};
}

void ScreenShotMaker::TakeScreenShot(Callback<const Image&> callback) {
    StartRoutine(CaptureAtEndOfFrame(std::move(callback)));
}

Routine ScreenShotMaker::CaptureAtEndOfFrame(Callback<const Image&> callback) {
    co_await EndOfFrame();
    const Image picture = TakeCroppedScreenShot(Screen::width(), Screen::height());
    // Stored before the callback runs, so that the callback already finds this picture in
    // `lastScreenShot`.
    lastScreenShot_ = picture;
    callback(picture);
}

Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height) const {
    // The width becomes the divisor in `HeightAtWidth`.
    if (width <= 0) return {};
    return TakeCroppedScreenShot(size, RoundToInt(HeightAtWidth(Vec2(width, height), size)), crop);
}

Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height,
                                             const ScreenShotOption& option) const {
    // The crop comes first, so `merge` places the overlay relative to the cropped picture and not
    // to the whole frame.
    Image picture = CropImage(CaptureFrame(width, height), option);
    MergeOverlay(picture);
    return picture;
}

Image ScreenShotMaker::CaptureFrame(int width, int height) const {
    std::vector<Camera*> views;
    for (const Ref<Camera>& camera : cameras) views.push_back(camera.get());
    return Drawing::Capture(views, {width, height});
}

Image ScreenShotMaker::CropImage(const Image& image, const ScreenShotOption& option) {
    const ScreenShotArea area = ScreenShotOptionExtension::Crop(option, image.size);
    const Vec2i corner = TopLeft(area, image);
    Image part(Vec2i(area.width, area.height));
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.At(x, y) = image.At(corner.x + x, corner.y + y);
    }
    return part;
}

Image ScreenShotMaker::ResizeImage(const Texture& image, int width, int height) {
    return TextureUtil::ScaleTexture(image, width, height)->Read();
}

void ScreenShotMaker::MergeOverlay(Image& image, const ScreenShotOption& option) const {
    if (!overlay || overlay->size().x == 0) return;
    // The height follows the overlay's own proportions: one of 200 by 50 over a picture 192 wide
    // is nominally 192 by 48. The option's fractions then scale that size.
    const Vec2i nominal(image.size.x, HeightAtWidth(overlay->size(), image.size.x));
    const ScreenShotArea area = ScreenShotOptionExtension::Place(option, image.size, nominal);
    const Image resized = ResizeImage(*overlay, area.width, area.height);
    const Vec2i corner = TopLeft(area, image);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            Pixel& below = image.At(corner.x + x, corner.y + y);
            const Color above = resized.At(x, y).color();
            // The overlay's alpha says how far the pixel moves towards it: with alpha 0.25, a
            // channel at 0.4 under one at 0.8 becomes 0.4 + 0.4 * 0.25 = 0.5.
            below = Pixel::From(below.color() + (above - below.color()) * above.a);
        }
    }
}

}  // namespace Tarvo
