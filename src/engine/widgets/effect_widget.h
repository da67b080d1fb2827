#pragma once

#include "engine/draw/renderers/sorting_group.h"
#include "engine/widgets/widget.h"

namespace Tarvo {

/// Draws the renderers below it, such as particles, at its depth among the panel's widgets, faded
/// and clipped as they are. Renderers measure in the board's units, so they need a scale of
/// `DESIGN_UNITS_PER_WORLD_UNIT` here.
class EffectWidget : public Widget {
public:
    void Draw(Canvas& canvas) const override {
        if (group_) group_->Draw(canvas);
    }

protected:
    void OnCreated() override {
        Widget::OnCreated();
        group_ = object().Add<SortingGroup>();
        group_->drawnByOwner = true;
    }

private:
    Ref<SortingGroup> group_;
};

}  // namespace Tarvo
