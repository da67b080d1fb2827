#pragma once

#include "engine/draw/renderers/mesh_renderer.h"

namespace Tarvo {

class Camera;

/// A progress bar in the world, which hides while it is full. A renderer without a material is
/// given the bar's.
class QuadProgress : public Component {
public:
    Ref<MeshRenderer> mr;
    Color baseColor = Colors::WHITE;
    Color fillColor{1, 0, 0, 1};

    float progress() const { return progress_; }
    void SetProgress(float progress);

    /// Takes up a change of the two colours.
    void UpdateColors();

protected:
    virtual void Init();
    virtual void UpdateProps();

    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    float progress_ = 0.5F;
};

/// A progress bar that keeps facing a camera.
class QuadProgressBillboard final : public QuadProgress {
public:
    /// The main camera, unless another is set.
    Ref<Camera> cam;
    /// What is faced: the camera's place, unless another is set.
    Ref<Transform> camTransform;

protected:
    void Init() override;
    void UpdateProps() override;

private:
    void FaceCamera();
};

}  // namespace Tarvo
