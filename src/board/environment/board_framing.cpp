/*
 * Fits an orthographic camera to the stage between the two bars, on the first frame and again on
 * each late frame, so that a change of window or banner is followed.
 */
#include "board/environment/board_framing.h"

#include "ui/util/ui_span.h"

namespace Tarvo {

void BoardFraming::OnBeforeFirstFrame() {
    camera_ = object().Get<Camera>();
    Fit();
}

void BoardFraming::Fit() {
    const Vec2 screen = Screen::designSize();
    const float below = bottomBar + bottomSpan->offsetY();
    const float room = screen.y - topBar - below;
    // Screen units per world unit; the tighter direction wins. A screen of 1000 by 2000 with 300
    // above and 200 below has room 1500, so a stage of 5 by 6 gets min(200, 250) = 200 and spare =
    // 7.5 - 6 = 1.5.
    const float zoom = std::min(screen.x / stage.width, room / stage.height);
    const float spare = room / zoom - stage.height;
    const float lowerEdge = stage.y - spare * (1 - spareAbove) - below / zoom;

    camera_->orthographicSize = screen.y / zoom / 2;
    const Vec3 center(stage.center().x, lowerEdge + camera_->orthographicSize,
                      transform().localPosition().z);
    if (center != transform().localPosition()) transform().SetLocalPosition(center);
    widHeadroom->SetActive(spare * spareAbove >= headroom);
}

}  // namespace Tarvo
