#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tarvo {

class SpriteRenderer;

/// A sprite that knows its size in pixels and in world units, and can be sized in pixels.
class SpriteObject final : public Component {
public:
    Ref<SpriteRenderer> sprite;

    // The sprite's measures when the component was created.
    Vec2 pixelSize() const { return pixelSize_; }
    Vec2 unitSize() const { return pixelSize_ / pixelsPerUnit_; }
    float PPU() const { return pixelsPerUnit_; }
    float UPP() const { return 1 / pixelsPerUnit_; }

    Vec3 position() const { return transform().localPosition(); }
    void SetPosition(Vec3 localPosition) { transform().SetLocalPosition(localPosition); }
    /// The local position in pixels.
    float x() const { return position().x * pixelsPerUnit_; }
    float y() const { return position().y * pixelsPerUnit_; }

    /// The width in pixels that was last set, and half of it.
    float size() const { return size_; }
    float radius() const { return size_ / 2; }
    void SetSize(float pixels);
    void SetRadius(float pixels) { SetSize(2 * pixels); }

    void SetColor(Color color);

    /// Destroys its object at once.
    void Dispose() { object().DestroyNow(); }

protected:
    void OnCreated() override;

private:
    Vec2 pixelSize_{0};
    float pixelsPerUnit_ = 1;
    float size_ = 0;
};

}  // namespace Tarvo
