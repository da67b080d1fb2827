#pragma once

#include "engine/draw/camera.h"

namespace Tarvo {

class UISpan;

/// Zooms and moves the camera on its object so that the board and its characters are as large as
/// fits between the bars of the game screen, whatever the window's shape.
class BoardFraming : public Component {
public:
    /// What has to be seen, in the space of the object's parent.
    Rect stage;
    /// The heights of the bars, in design units.
    float topBar = 0;
    float bottomBar = 0;
    /// Tells how far the banner or a tall screen lifts the bottom bar.
    Ref<UISpan> bottomSpan;
    /// The share of the spare height that goes above the stage.
    float spareAbove = 0.5F;
    /// Decoration that is shown only while `headroom` world units are free above the stage.
    Ref<SceneObject> widHeadroom;
    float headroom = 0;

protected:
    void OnBeforeFirstFrame() override;
    void OnLateFrame() override { Fit(); }

private:
    void Fit();

    Ref<Camera> camera_;
};

}  // namespace Tarvo
