#pragma once

#include <string>

#include "engine/draw/enabled_list.h"
#include "engine/draw/renderers/material.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tarvo {

class Canvas;

/// A component that shows something to the cameras that see its object's layer. Renderers are drawn
/// by sorting layer, then sorting order, then render queue, then from far to near, and last in the
/// order of their creation.
///
/// A subclass that overrides `OnEnabled` or `OnDisabled` has to call this class's as well.
class Renderer : public Component, public EnabledList<Renderer> {
public:
    static constexpr int DEFAULT_RENDER_QUEUE = 3000;

    /// "Background", "Default" or "Foreground"; any other name counts as "Default".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    int renderQueue = DEFAULT_RENDER_QUEUE;

    /// Multiplies everything that the renderer draws.
    Color color;
    /// Null for the plain look.
    MaterialPtr material;
    /// Values that hold for this renderer alone, in place of its material's.
    MaterialProperties properties;

    /// The canvas comes with the object's transform and the tint set, and is put back afterwards.
    /// Frames that nobody sees are not drawn, so drawing must change nothing in the scene.
    virtual void Draw(Canvas& canvas) = 0;

    /// The area that is drawn on, in the object's own space.
    virtual Rect LocalBounds() const { return {}; }

    /// The upright box round `LocalBounds` in the world.
    Rect WorldBounds() const;

protected:
    void OnEnabled() override { Enlist(); }
    void OnDisabled() override { Delist(); }
};

}  // namespace Tarvo
