#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/draw/draw_list.h"
#include "engine/draw/pictures/sprite.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Tarvo {

/// How a colour meets what is already drawn.
enum class Blend { Normal, Additive };

/// A corner of a shape.
struct Vertex {
    Vec3 position;
    /// In fractions of the texture, from its bottom left.
    Vec2 uv;
    Color color;
};

/// What renderers draw on: one camera's view of a draw list. Later shapes cover earlier ones.
/// Positions are local to the transform that was last set; both faces of a shape are visible.
class Canvas {
public:
    class Scope;

    /// `worldToClip` maps what is visible to -1..1, which then fills `viewport`.
    Canvas(DrawList& list, const Mat4& worldToClip, const PixelRect& viewport);

    /// The same view as `other`, drawn into a list of its own of the same size.
    Canvas(DrawList& list, const Canvas& other);

    /// What has been drawn so far.
    const DrawList& list() const { return list_; }

    void SetTransform(const Mat4& localToWorld);

    /// Makes local positions count pixels from the top left.
    void UsePixels() { state_.localToPixels = Mat4(1); }

    /// Moves the local origin.
    void Translate(Vec3 local) { state_.localToPixels[3] += state_.localToPixels * Vec4(local, 0); }

    /// Makes the local unit `factor` times as long.
    void Scale(float factor);

    void SetBlend(Blend blend) { state_.blend = blend; }

    /// Multiplies the colour of everything drawn until the current `Scope` ends.
    void Tint(Color color) { state_.tint = state_.tint * color; }

    /// Takes the colour out of everything drawn until the current `Scope` ends.
    void TurnGray() { state_.gray = true; }

    /// Draws even tiny shapes from their texture's finest level until the current `Scope` ends, so
    /// that a swarm of all sizes takes one draw call. Only things in motion hide the grain.
    void UseFinestLevel() { state_.finestLevel = true; }

    /// Keeps only the shape and opacity of everything drawn until the current `Scope` ends, and
    /// fills it with `color`.
    void Flatten(Color color) { state_.flat = color; }

    /// Hides whatever is drawn outside `area` until the current `Scope` ends. A turned area counts
    /// as the upright box round it.
    void Clip(const Rect& area);

    /// The corners go round the quad. Without a texture it is plain colour. A triangle is a quad
    /// whose last two corners are the same.
    void DrawQuad(const Texture* texture, const std::array<Vertex, 4>& corners);

    /// Stretches the part `uv` of a texture over `area`. A negative size of either flips it.
    void DrawRect(const Texture* texture, const Rect& area, const Rect& uv, Color color = {});

    void Fill(const Rect& area, Color color) { DrawRect(nullptr, area, {}, color); }

    void DrawSprite(const Sprite& sprite, const Rect& area, Color color = {});

    /// Stretches only the inside of the sprite's border, whose pixels are drawn `unitsPerPixel`
    /// large. Borders that do not fit into `area` are narrowed. A negative size flips the sprite.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color = {},
                    float unitsPerPixel = 1 / ART_PIXELS_PER_DESIGN_UNIT);

    /// Repeats the part `uv` of a texture from the bottom left of `area`, each time `tile` large.
    void DrawTiled(const Texture* texture, const Rect& area, const Rect& uv, Vec2 tile);

    /// Where a local point lands, in pixels from the top left.
    Vec2 ToPixels(Vec3 local) const;

    /// How many pixels a world unit covers; for a perspective camera, at a distance of one.
    float pixelsPerWorldUnit() const { return pixelsPerWorldUnit_; }

    /// How many pixels a local unit covers at the local origin, along x or y, whichever is more.
    float PixelsPerLocalUnit() const;

    /// Moves the current transform by less than a pixel, so that a local point lands on the corner
    /// of one.
    void SnapToPixel(Vec3 local);

private:
    struct State {
        Mat4 localToPixels;
        PixelRect clip;
        Color tint;
        Blend blend = Blend::Normal;
        bool gray = false;
        bool finestLevel = false;
        std::optional<Color> flat{};
    };

    /// Moves the edges of an upright area to those of pixels, so that an outline is equally thick
    /// on all its sides.
    Rect OnWholePixels(const Rect& area) const;

    Pixel Shade(Color color) const;
    const Texture* Shown(const Texture* texture) const;

    /// Fades the edges out over one more pixel, so that art that touches them shows no stairs.
    void SoftenSlantedEdges(ScreenQuad quad);

    void Add(const Texture* texture, const std::array<DrawVertex, 4>& corners);

    DrawList& list_;
    Mat4 worldToPixels_;
    float pixelsPerWorldUnit_;
    float density_;
    State state_;
};

/// Puts a canvas's transform, clip, tint and blend back when it ends.
class Canvas::Scope {
public:
    explicit Scope(Canvas& canvas) : canvas_(canvas), saved_(canvas.state_) {}
    ~Scope() { canvas_.state_ = saved_; }

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Canvas& canvas_;
    State saved_;
};

}  // namespace Tarvo
