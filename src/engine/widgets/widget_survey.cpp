/*
 * Surveys the scene by asking the same hit test and visibility checks for each object found, and
 * keeps no state between calls.
 */
#include "engine/widgets/widget_survey.h"

#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"

namespace Tarvo::WidgetSurvey {
namespace {

bool AnswersClicks(const SceneObject& object) {
    // A button decides alone: while it is disabled, an enabled toggle on the same object does not
    // count.
    if (const auto* button = object.Get<Button>()) return button->isEnabled();
    const auto* toggle = object.Get<Toggle>();
    return toggle && toggle->enabled();
}

}  // namespace

std::vector<TapTarget> ReachableButtons() {
    std::vector<TapTarget> targets;
    for (const TouchBox* box : World::instance().FindAll<TouchBox>()) {
        if (!box->panel() || !AnswersClicks(box->object())) continue;
        // Clipped to what the panel shows: of a box from 0 to 100 in an area that ends at 60, the
        // middle is 30, not 50.
        const Vec2 middle = BoxInWorld(box->LocalBounds(), box->transform())
                                .Intersection(box->panel()->VisibleWorldArea())
                                .center();
        // Another box on top at this point rules the target out, even if the rest of it is free.
        if (TouchBox::TopmostAt(middle) == box) {
            targets.push_back({&box->object(), WidgetRoot::WorldToScreen(middle)});
        }
    }
    return targets;
}

std::vector<LabelWidget*> VisibleLabels() {
    std::vector<LabelWidget*> labels = World::instance().FindAll<LabelWidget>();
    std::erase_if(labels, [](const LabelWidget* label) {
        return label->text().empty() || !label->IsVisible();
    });
    return labels;
}

}  // namespace Tarvo::WidgetSurvey
