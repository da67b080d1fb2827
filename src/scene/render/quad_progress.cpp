/*
 * Feeds a fill value and two colours to a mesh renderer's properties. The first frame prepares the
 * material and sends everything; later frames hide the renderer from 1 up and otherwise send the
 * fill again. The billboard extends the virtual `Init` and `UpdateProps` to find a camera and to
 * turn towards it before each such update.
 */
#include "scene/render/quad_progress.h"

#include "engine/draw/camera.h"
#include "engine/math/direction.h"

namespace Tarvo {

void QuadProgress::SetProgress(float progress) {
    progress_ = progress;
    UpdateProps();
}

void QuadProgress::UpdateColors() {
    mr->properties.SetColor("_BaseColor", baseColor);
    mr->properties.SetColor("_FillColor", fillColor);
}

void QuadProgress::Init() {
    if (!mr->material) mr->material = CloneMaterial(nullptr, Shaders::PROGRESS);
}

void QuadProgress::UpdateProps() {
    mr->properties.SetFloat("_Fill", progress_);
}

void QuadProgress::OnBeforeFirstFrame() {
    Init();
    UpdateColors();
    // The qualified call passes over the billboard's override, so this step sends the fill without
    // turning the bar.
    QuadProgress::UpdateProps();
}

void QuadProgress::OnFrame() {
    if (!mr) return;
    mr->SetEnabled(progress_ < 1);
    if (progress_ < 1) UpdateProps();
}

void QuadProgressBillboard::Init() {
    QuadProgress::Init();
    if (!cam) cam = Camera::main();
    if (cam && !camTransform) camTransform = cam->transform();
}

void QuadProgressBillboard::UpdateProps() {
    if (cam && camTransform) FaceCamera();
    QuadProgress::UpdateProps();
}

void QuadProgressBillboard::FaceCamera() {
    const Vec3 forward = DirectionOf(transform().position() - camTransform->position());
    // With forward (0, 0, 1) and right (1, 0, 0) this gives (0, 1, 0).
    const Vec3 up = DirectionOf(glm::cross(forward, camTransform->right()));
    // There is no up on the camera itself or straight to its side.
    if (up != Vec3(0)) transform().SetRotation(glm::quatLookAtLH(forward, up));
}

}  // namespace Tarvo
