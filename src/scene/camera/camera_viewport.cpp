/*
 * Gives the camera the area of the first rule made for exactly the screen's size, with pixels
 * turned into fractions. If no rule matches or the config does not load, the viewport stays as it
 * was.
 */
#include "scene/camera/camera_viewport.h"

#include "engine/base/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"

namespace Tarvo {

std::optional<Rect> ViewportRule::AreaOn(Vec2 screenSize) const {
    const bool matchesTurned =
        orientation == ViewportOrientation::Both && Vec2(height, width) == screenSize;
    if (Vec2(width, height) != screenSize && !matchesTurned) return std::nullopt;
    if (isScale) return offset;

    // An axis keeps its full extent when its offset is not positive and the rule's size covers the
    // screen.
    Rect area{0, 0, 1, 1};
    if (offset.x > 0 || screenSize.x > offset.width) {
        area.x = offset.x / screenSize.x;
        area.width = offset.width / screenSize.x;
    }
    if (offset.y > 0 || screenSize.y > offset.height) {
        // Pixels count from the top but fractions from the bottom: on a height of 1000, an offset
        // of 100 and a height of 300 start the area at 0.6.
        area.y = (screenSize.y - offset.height - offset.y) / screenSize.y;
        area.height = offset.height / screenSize.y;
    }
    return area;
}

void CameraViewport::OnCreated() {
    const auto config = Resources<ViewportConfig>::Load("ViewportConfig");
    if (!config) return;
    const Ref<Camera> camera = object().Get<Camera>();
    for (const ViewportRule& rule : config->rules) {
        if (const std::optional<Rect> area = rule.AreaOn(Screen::size())) {
            camera->viewport = *area;
            return;
        }
    }
}

}  // namespace Tarvo
