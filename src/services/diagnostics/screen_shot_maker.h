#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/draw/pictures/texture.h"
#include "engine/scene/component.h"
#include "services/diagnostics/screen_shot_option.h"

namespace Tarvo {

class Camera;

/// Takes small pictures of what some cameras show, cropped and with an overlay blended in.
class ScreenShotMaker : public Component {
public:
    /// The one that was created last.
    static Ref<ScreenShotMaker> instance() { return instance_; }

    /// They draw in this order.
    std::vector<Ref<Camera>> cameras;
    /// Takes the cameras of the world and of the interface as `cameras`, once they exist.
    bool useSceneCameras = false;
    /// A capture's width in pixels, before it is cropped.
    int size = 320;
    ScreenShotOption crop;
    TexturePtr overlay;
    /// Where the overlay goes.
    ScreenShotOption merge;

    bool isEnabled() const { return !cameras.empty(); }

    /// Captures at the end of the frame, and keeps the picture as `lastScreenShot`.
    void TakeScreenShot(Callback<const Image&> callback = {});
    const std::optional<Image>& lastScreenShot() const { return lastScreenShot_; }
    void Clear() { lastScreenShot_.reset(); }

    /// A picture of that shape, `size` wide before `crop` is applied.
    Image TakeCroppedScreenShot(int width, int height) const;
    /// A picture of that very size before `option` is applied.
    Image TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) const;

    Image CaptureFrame(int width, int height) const;
    static Image CropImage(const Image& image, const ScreenShotOption& option);
    static Image ResizeImage(const Texture& image, int width, int height);
    /// The overlay's nominal size is the image's width. Without an overlay nothing changes.
    void MergeOverlay(Image& image, const ScreenShotOption& option) const;
    void MergeOverlay(Image& image) const { MergeOverlay(image, merge); }

protected:
    void OnCreated() override { instance_ = this; }
    void OnBeforeFirstFrame() override;

private:
    Routine CaptureAtEndOfFrame(Callback<const Image&> callback);

    static inline Ref<ScreenShotMaker> instance_;

    std::optional<Image> lastScreenShot_;
};

}  // namespace Tarvo
