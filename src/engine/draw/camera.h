#pragma once

#include <cstdint>

#include "engine/draw/enabled_list.h"
#include "engine/draw/screen.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tarvo {

class Canvas;

/// Shows the renderers of some layers in a part of the screen, looking along its object's +z. Its
/// object's scale plays no part. An orthographic camera sees what lies behind it too.
///
/// Screen points are pixels from the bottom left of the screen, and viewport points are fractions
/// of the camera's part of it. The z of both is the distance in front of the camera.
class Camera : public Component, public EnabledList<Camera> {
public:
    /// The layer of the widgets, which a camera sees only when it is told to.
    static constexpr int INTERFACE_LAYER = 5;

    /// The enabled camera that draws first, which is the one that shows the world; null if none.
    static Camera* main();

    /// The first enabled camera to draw that sees `layer`; null if none.
    static Camera* ForLayer(int layer);

    bool orthographic = true;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = DESIGN_SIZE.y / 2 / DESIGN_UNITS_PER_WORLD_UNIT;
    /// The vertical angle of a perspective view, in degrees.
    float fieldOfView = 60;
    /// In fractions of the screen, from its bottom left.
    Rect viewport{0, 0, 1, 1};
    /// A camera of greater depth draws over one of less.
    float depth = 0;
    /// One bit for each layer that the camera sees.
    std::uint32_t layerMask = ~(1u << INTERFACE_LAYER);
    /// Laid over the viewport before the camera draws.
    Color background = Colors::CLEAR;
    /// Draws on top of the camera's view, once its renderers are drawn.
    Callback<Canvas&> afterDraw;

    bool Sees(int layer) const { return layerMask >> (layer & 31) & 1; }

    /// The viewport on a surface of `pixels`, from its bottom left.
    Rect PixelArea(Vec2 pixels = Screen::size()) const;

    /// Width over height.
    float aspect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    /// Maps what a view of the shape `viewAspect` shows to -1..1.
    Mat4 WorldToClip(float viewAspect) const;

protected:
    void OnEnabled() override { Enlist(); }
    void OnDisabled() override { Delist(); }

private:
    /// Half of what a view of that shape shows at a distance in front of the camera.
    Vec2 HalfView(float viewAspect, float distance) const;
};

}  // namespace Tarvo
