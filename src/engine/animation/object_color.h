#pragma once

#include "engine/math/color.h"

namespace Tarvo {

class SceneObject;

/// The colour of whatever an object shows, for those who fade and tint without knowing what that
/// is: its widget, its panel (which has only an alpha) or its renderer.
namespace ObjectColor {

/// White for an object that shows nothing.
Color Get(const SceneObject& object);
void Set(SceneObject& object, Color color);

}  // namespace ObjectColor
}  // namespace Tarvo
