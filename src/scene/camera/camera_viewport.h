#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// `Both` lets a rule match the turned screen too.
enum class ViewportOrientation { Both, Portrait, Landscape };

/// The part of the screen that a camera gets at one exact resolution.
struct ViewportRule {
    std::string name;
    float width = 0;
    float height = 0;
    ViewportOrientation orientation = ViewportOrientation::Both;
    /// In pixels from the top left or, with `isScale`, in fractions from the bottom left.
    Rect offset;
    bool isScale = false;

    /// The area in fractions from the bottom left; none when the rule is for another screen.
    std::optional<Rect> AreaOn(Vec2 screenSize) const;
};

/// The rules that every `CameraViewport` follows; the first that matches holds. It is the resource
/// "ViewportConfig"; without one there are no rules.
struct ViewportConfig {
    std::vector<ViewportRule> rules;
};

/// Restricts the camera on its object, when it is created, to the area of the screen's rule.
class CameraViewport final : public Component {
protected:
    void OnCreated() override;
};

}  // namespace Tarvo
