#pragma once

#include <vector>

#include "scene/objects/scene_object_extension.h"

namespace Tarvo {

class Camera;
class ScrollView;
class WidgetRect;
class WidgetTweener;

/// Searches among widgets, and conversions between the board's world and the interface's. A
/// conversion throws when one of its two cameras is missing.
namespace WidgetUtil {

/// The interface's camera that draws the object's layer; empty when there is none. With `useCache`,
/// the first one found answers for every object for as long as it lives.
Ref<Camera> GetCamera2D(Carrier object, bool useCache = false);

/// The tweeners on `root` and on the active objects below it, those that end last first.
std::vector<WidgetTweener*> GetTweeners(Carrier root);

/// The widgets and panels on `root` and on the active objects below it.
std::vector<WidgetRect*> GetUIRects(Carrier root);

/// Scrolls at once so that the target is in the middle of the view, or as near as the content's
/// ends allow.
void CenterOn(ScrollView& scrollView, Carrier target);
void CenterOn(ScrollView& scrollView, Vec3 worldPosition);

/// Switches the object on or off as a dialog opens and closes, through the first tweener on it: on,
/// the tweener plays forward from where it stands; off, it plays back, and the object goes off when
/// it has reached its start. A call that the object is already on its way to does nothing, and an
/// object without a tweener is switched at once.
void FadeActive(SceneObject& object, bool active);

/// Of a pair of `Ref`s or pointers, shows the first for off and the second for on.
template <class Pair>
void ToggleButton(const Pair& buttons, bool isOn) {
    SceneObjectExtension::ToggleItems(buttons, isOn ? 1 : 0, true);
}

/// The place in the interface's world that lies over an object of the main camera's.
Vec3 GetPosition(Carrier ui, Carrier target);

/// Puts `ui` over that object, or at a viewport point, with whole local x and y and a local z of 0.
void SetPosition(Carrier ui, Carrier target);
void SetPosition(Carrier ui, Vec3 viewportPoint);
void SetPosition(Carrier ui, Vec3 viewportPoint, const Camera& camera2D);

/// The place in the main camera's world that lies under `o2d`, as deep as `o3d`.
Vec3 Convert2DTo3D(Carrier o2d, Carrier o3d);

/// The place in the world of `o2d` that lies over one of the main camera's, with a z of 0.
Vec3 Convert3DTo2D(Carrier o3d, Carrier o2d);
Vec3 Convert3DTo2D(Vec3 worldPoint, Carrier o2d);

}  // namespace WidgetUtil

}  // namespace Tarvo
