#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class Camera;
class SpriteRenderer;

/// Sets an orthographic camera's size so that a sprite fills the screen. It fits once by itself,
/// and again only when asked.
class ViewportSpriteBoundFit : public Component {
public:
    /// `Vertical` fills the screen's width with the sprite's, `Horizontal` its height, and `Entire`
    /// shows the whole sprite.
    enum class FitMode { Vertical, Horizontal, Entire };
    enum class StartMode { WhenCreated, FirstFrame };

    Ref<SpriteRenderer> cameraBoundSprite;
    Ref<Camera> cam;
    FitMode fitMode = FitMode::Entire;
    StartMode startMode = StartMode::FirstFrame;
    /// The screen's size in pixels when the component was created.
    Vec2 resolution{0};

    void DoFit();
    void DoVerticalFit();
    void DoHorizontalFit();
    void DoEntireFit();

protected:
    /// Makes the camera show that many world units from top to bottom.
    virtual void ShowHeight(float height);

    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    float HeightThatShowsFullWidth() const;
};

/// The same fit for a perspective camera, through its field of view.
class ViewportSpriteBoundFitPerspective final : public ViewportSpriteBoundFit {
public:
    /// Degrees of view for each world unit of height.
    float perspectiveRatio = 23.88F;

protected:
    void ShowHeight(float height) override;
};

}  // namespace Tarvo
