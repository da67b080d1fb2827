/*
 * Finds interface cameras and tweeners, fades objects in and out, and carries points between the
 * main camera's world and the interface's. A conversion projects a point with one camera to
 * viewport or screen coordinates, which both cameras can read, and back into a world with the
 * other. The conversions share one cached interface camera, except where the caller passes its
 * own.
 */
#include "ui/util/widget_util.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/tweeners/widget_tweener.h"
#include "engine/widgets/widget_rect.h"
#include "engine/widgets/widget_root.h"

namespace Tarvo::WidgetUtil {
namespace {

// Filled by the first cached search that finds a camera, and then given to later objects whatever
// their layer. A failed search leaves it empty, so the next call looks again.
Ref<Camera> cachedCamera2D;

Ref<Camera> FindCamera2D(int layer) {
    for (const WidgetRoot* root : World::instance().FindAll<WidgetRoot>()) {
        if (root->camera().Sees(layer)) return root->camera();
    }
    return nullptr;
}

Ref<Camera> MainCamera() {
    return Camera::main();
}

Vec3 ViewportPointOf(Carrier target) {
    return MainCamera()->WorldToViewportPoint(target->transform().position());
}

/// Switches its object off once the fade that `FadeActive` plays back has reached its start.
class OffAtFadesStart final : public Component {
public:
    Ref<WidgetTweener> fade;

    void OnFadeFinished() {
        // The direction is read when the fade ends, so a closing that was turned back into an
        // opening leaves the object on.
        if (fade && !fade->isForward()) object().SetActive(false);
    }
};

}  // namespace

Ref<Camera> GetCamera2D(Carrier object, bool useCache) {
    if (!useCache) return FindCamera2D(object->layer);
    if (!cachedCamera2D) cachedCamera2D = FindCamera2D(object->layer);
    return cachedCamera2D;
}

std::vector<WidgetTweener*> GetTweeners(Carrier root) {
    std::vector<WidgetTweener*> tweeners = ComponentExtension::GetAll<WidgetTweener>(root);
    // Ties keep the order in which they were found. A duration of 0.3 with a delay of 0.2 comes
    // before a duration of 0.4 with none.
    std::ranges::stable_sort(tweeners, std::greater(), [](const WidgetTweener* tweener) {
        return tweener->duration + tweener->delay;
    });
    return tweeners;
}

std::vector<WidgetRect*> GetUIRects(Carrier root) {
    return ComponentExtension::GetAll<WidgetRect>(root);
}

void FadeActive(SceneObject& object, bool active) {
    auto* fade = object.Get<WidgetTweener>();
    if (!fade) return SceneObjectExtension::ToggleActive(object, active);
    if (!object.activeSelf()) {
        if (!active) return;
        object.SetActive(true);
    } else if (fade->isForward() == active) {
        return;
    }
    // The helper is added only once, so later fades do not subscribe a second time.
    if (!object.Get<OffAtFadesStart>()) {
        auto& off = object.Add<OffAtFadesStart>();
        off.fade = fade;
        fade->onFinished.Add({&off, &OffAtFadesStart::OnFadeFinished});
    }
    active ? fade->PlayForward() : fade->PlayReverse();
}

void CenterOn(ScrollView& scrollView, Carrier target) {
    CenterOn(scrollView, target->transform().position());
}

void CenterOn(ScrollView& scrollView, Vec3 worldPosition) {
    scrollView.ScrollTo(scrollView.Restricted(scrollView.OffsetToCenter(worldPosition)));
}

Vec3 GetPosition(Carrier ui, Carrier target) {
    return GetCamera2D(ui, true)->ViewportToWorldPoint(ViewportPointOf(target));
}

void SetPosition(Carrier ui, Carrier target) {
    SetPosition(ui, ViewportPointOf(target));
}

void SetPosition(Carrier ui, Vec3 viewportPoint) {
    SetPosition(ui, viewportPoint, *GetCamera2D(ui, true));
}

void SetPosition(Carrier ui, Vec3 viewportPoint, const Camera& camera2D) {
    Transform& transform = ui->transform();
    transform.SetPosition(camera2D.ViewportToWorldPoint(viewportPoint));
    // The local position can only be rounded once the world position is set. A local (12.7, -3.2,
    // 5) becomes (12, -4, 0).
    transform.SetLocalPosition({glm::floor(Vec2(transform.localPosition())), 0});
}

Vec3 Convert2DTo3D(Carrier o2d, Carrier o3d) {
    Vec3 viewportPoint = GetCamera2D(o2d, true)->WorldToViewportPoint(o2d->transform().position());
    // The two cameras stand apart, so the depth has to be the one that the main camera sees.
    viewportPoint.z = ViewportPointOf(o3d).z;
    return MainCamera()->ViewportToWorldPoint(viewportPoint);
}

Vec3 Convert3DTo2D(Carrier o3d, Carrier o2d) {
    return Convert3DTo2D(o3d->transform().position(), o2d);
}

Vec3 Convert3DTo2D(Vec3 worldPoint, Carrier o2d) {
    const Vec3 pixels = MainCamera()->WorldToScreenPoint(worldPoint);
    return {Vec2(GetCamera2D(o2d, true)->ScreenToWorldPoint(pixels)), 0};
}

}  // namespace Tarvo::WidgetUtil
