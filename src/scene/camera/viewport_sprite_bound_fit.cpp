/*
 * Turns the sprite's world bounds into a height in world units and hands it to `ShowHeight`, the
 * one step that differs between the two kinds of camera. Bounds and screen size are read at the
 * time of the call, so a later change of either needs another `DoFit`.
 */
#include "scene/camera/viewport_sprite_bound_fit.h"

#include "engine/draw/camera.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/draw/screen.h"

namespace Tarvo {

void ViewportSpriteBoundFit::DoFit() {
    switch (fitMode) {
        case FitMode::Vertical: return DoVerticalFit();
        case FitMode::Horizontal: return DoHorizontalFit();
        case FitMode::Entire: return DoEntireFit();
    }
}

void ViewportSpriteBoundFit::DoVerticalFit() {
    ShowHeight(HeightThatShowsFullWidth());
}

void ViewportSpriteBoundFit::DoHorizontalFit() {
    ShowHeight(cameraBoundSprite->WorldBounds().height);
}

void ViewportSpriteBoundFit::DoEntireFit() {
    // The larger height shows both sides: a sprite 10 wide and 12 high on a 1000 by 2000 screen
    // needs 20 for its width, so 20 wins.
    ShowHeight(std::max(cameraBoundSprite->WorldBounds().height, HeightThatShowsFullWidth()));
}

void ViewportSpriteBoundFit::ShowHeight(float height) {
    // The orthographic size is half of the visible height.
    cam->orthographicSize = height / 2;
}

void ViewportSpriteBoundFit::OnCreated() {
    resolution = Screen::size();
    if (startMode == StartMode::WhenCreated) DoFit();
}

void ViewportSpriteBoundFit::OnBeforeFirstFrame() {
    if (startMode == StartMode::FirstFrame) DoFit();
}

float ViewportSpriteBoundFit::HeightThatShowsFullWidth() const {
    return cameraBoundSprite->WorldBounds().width * float(Screen::height()) /
           float(Screen::width());
}

void ViewportSpriteBoundFitPerspective::ShowHeight(float height) {
    cam->fieldOfView = height * perspectiveRatio;
}

}  // namespace Tarvo
