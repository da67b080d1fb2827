#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/pictures/texture.h"
#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

class Camera;

/// Draws one outline round a set of renderers, on top of everything that a camera shows. They are
/// drawn into an off-screen mask, whose rim becomes the outline.
class Outline3D final : public Component {
public:
    /// Shows the mask on black in place of the picture.
    bool visualizeRenderTarget = false;
    /// The camera on its own object, unless another is set.
    Ref<Camera> targetCamera;
    /// Its colour is the outline's, and its "_OutlineSize" the width in screen pixels.
    MaterialPtr effectMaterial;
    /// Its colour is the mask's. Nothing is drawn without both materials.
    MaterialPtr meshMaterial;

    /// The enabled outline, on which the functions below act.
    static Ref<Outline3D> instance() { return instance_; }

    // Each tells whether it changed the set. A change shows from the next `Rebuild` on.
    static bool AddRenderer(Renderer& renderer);
    static bool RemoveRenderer(Renderer& renderer);
    static bool ClearAll();

    /// False when the set is unchanged and `force` is not set. Changed settings need it forced.
    static bool Rebuild(bool force);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Attach();
    void Detach();
    void Draw(Canvas& canvas);
    Image Compose(const DrawList& mask) const;

    static inline Ref<Outline3D> instance_;

    std::vector<Ref<Renderer>> targets_;
    std::vector<Ref<Renderer>> drawnTargets_;
    bool isDirty_ = false;
    Ref<Camera> attachedTo_;
    /// The picture is made again only when the mask differs from this one.
    DrawList lastMask_;
    Texture picture_{Image()};
};

}  // namespace Tarvo
