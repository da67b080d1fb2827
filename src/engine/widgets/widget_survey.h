#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Tarvo {

class LabelWidget;
class SceneObject;

/// What a player could see and tap at this moment, in the order of the scene's objects.
namespace WidgetSurvey {

/// An enabled button or toggle, and the middle of its visible part in screen pixels.
struct TapTarget {
    SceneObject* object;
    Vec2 pixels;
};

/// Those that a tap on that middle would reach.
std::vector<TapTarget> ReachableButtons();

/// The visible labels that have a text, whether or not something is drawn over them.
std::vector<LabelWidget*> VisibleLabels();

}  // namespace WidgetSurvey

}  // namespace Tarvo
