#include "engine/animation/object_color.h"

#include "engine/draw/renderers/renderer.h"
#include "engine/widgets/widget.h"

namespace Tarvo::ObjectColor {
namespace {

Color* FindColor(const SceneObject& object) {
    if (auto* widget = object.Get<Widget>()) return &widget->color;
    // A panel draws through a renderer of its own, but it is the panel that fades.
    if (object.Get<WidgetRect>()) return nullptr;
    auto* renderer = object.Get<Renderer>();
    return renderer ? &renderer->color : nullptr;
}

}  // namespace

Color Get(const SceneObject& object) {
    if (const Color* color = FindColor(object)) return *color;
    const auto* panel = object.Get<WidgetRect>();
    return Colors::WHITE.WithAlpha(panel ? panel->alpha() : 1);
}

void Set(SceneObject& object, Color color) {
    if (Color* shown = FindColor(object)) {
        *shown = color;
    } else if (auto* panel = object.Get<WidgetRect>()) {
        panel->SetAlpha(color.a);
    }
}

}  // namespace Tarvo::ObjectColor
