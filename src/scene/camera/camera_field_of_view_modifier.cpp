/*
 * Sets a larger orthographic size on tall screens and leaves others alone: at 20:9, 4/7 of the way
 * from 16:9 to 23:9, the defaults give about 6.03.
 */
#include "scene/camera/camera_field_of_view_modifier.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/tween/ease.h"

namespace Tarvo {

void CameraFieldOfViewModifier::OnCreated() {
    const float ratio = float(Screen::height()) / float(Screen::width());
    if (ratio <= ratioHD) return;
    const Ref<Camera> camera = object().Get<Camera>();
    camera->orthographicSize =
        Interpolate(camsizeHD, camsize9x23, (ratio - ratioHD) / (ratioX - ratioHD));
}

}  // namespace Tarvo
