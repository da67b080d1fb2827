#include "engine/animation/object_color.h"

namespace Tarvo::ObjectColor {

Color Get(const SceneObject& /*object*/) {
    return Colors::WHITE;
}

void Set(SceneObject& /*object*/, Color /*color*/) {}

}  // namespace Tarvo::ObjectColor
