/*
 * Shows the column of the current or kept unit and the place at its bottom that the model reports.
 * Init has to run first, as it stores the model that both forms of UpdateGuide read: one decides
 * whether the guide shows, the other places it.
 */
#include "board/environment/unit_drag_guide.h"

#include "board/model/game_model.h"
#include "board/units/block_look.h"

namespace Tarvo {

void UnitDragGuide::Init(GameModel& model) {
    model_ = model;
    // The guide's starting height is kept, so that later moves change only its x and z.
    posOutside.y = guideV->localPosition().y;
    object().SetActive(false);
    SetBlock(0);
}

void UnitDragGuide::UpdateGuide() {
    const GameModel& model = *model_;
    UpdateGuide(model.isItemMode ||
                (model.currUnit && !model.keepedUnit && model.currUnit->isShooted()));
}

void UnitDragGuide::UpdateGuide(bool enabled) {
    object().SetActive(enabled);
    if (!enabled) return;
    // When called through the form above, the kept unit matters only in item mode, since otherwise
    // a current unit is required.
    const Ref<UnitBase> unit = model_->currUnit ? model_->currUnit : model_->keepedUnit;
    if (!unit || !unit->object().activeSelf()) {
        // Without a visible unit the guide stays active but is parked outside.
        guideV->SetLocalPosition(posOutside);
        widBlock->SetLocalPosition(posOutside);
        return;
    }
    const Vec3 at = unit->transform().localPosition();
    const int bottom = model_->GetBottom(unit->x(), unit->y(), unit->hash(), false);
    guideV->SetLocalPosition({at.x, posOutside.y, at.z});
    // Set in world space, converted from the space of the unit's parent, so widBlock may hang
    // under a different parent.
    widBlock->SetPosition(
        unit->transform().parent()->ToWorld({at.x, model_->GetRealY(bottom), at.z}));
}

void UnitDragGuide::SetBlock(int level) {
    widBlock->object().SetActive(level > 0);
    if (level > 0) ShowBlockLevel(level, *sprBlockFace, sprBlockShadow, *lblBlockLevel);
}

}  // namespace Tarvo
