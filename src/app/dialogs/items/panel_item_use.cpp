/*
 * Runs the aiming step for an item. `Init` proposes a target and previews it, a tap on a board
 * cell can pick another, and the use and close buttons put the result into `onClose` before they
 * close the panel. The choice lives in `selectedUnit_`, from which `WouldHit` works out the covers
 * on the units. `Init` has to run before anything else that reads `model_`, closing included.
 */
#include "app/dialogs/items/panel_item_use.h"

#include <algorithm>

#include "app/offers/widget_use_item.h"
#include "board/model/game_model.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "engine/input/gestures.h"
#include "engine/widgets/button.h"

namespace Tarvo {
namespace {

using Unit = Ref<UnitBase>;

/// Reads the name of one of the board's touch cells, "x_y".
std::optional<Vec2i> ParseCell(std::string_view name) {
    // "3_5" gives the cell (3, 5). A name with another number of parts, or with a part that is no
    // integer, gives nothing, so a tap on some other object changes nothing.
    const std::vector<std::string> parts = Strings::Split(name, "_");
    if (parts.size() != 2) return {};
    const auto x = TryParse<int>(parts[0]);
    const auto y = TryParse<int>(parts[1]);
    if (!x || !y) return {};
    return Vec2i(*x, *y);
}

}  // namespace

void PanelItemUse::OnAwake() {
    for (const Ref<SceneObject>& backdrop : backdrops) SetBackdrop(*backdrop);
}

void PanelItemUse::Init(GameModel& model) {
    model_ = model;
    // Has to come before the proposal, since both the target and the marks leave out `keepedUnit`.
    model.SetKeepedUnit();
    Gestures::onSimpleTap().Add({this, &PanelItemUse::OnGesture_SimpleTap});
    ShowControls();
    Preview(ProposeTarget());
}

void PanelItemUse::OnStart() {
    btnClose->onClick.Add({this, &PanelItemUse::OnClick_Close});
    for (const Ref<Button>& use : {btnUseBomb, btnUseLevelUp, btnUseShuffle}) {
        if (use) use->onClick.Add({this, &PanelItemUse::OnClick_Use});
    }
}

void PanelItemUse::OnBeforeClosing() {
    // The tap signal is shared and not the panel's own, so the handler is taken off with the same
    // pair it was added with. The covers go too, because the units stay on the board.
    Gestures::onSimpleTap().Remove({this, &PanelItemUse::OnGesture_SimpleTap});
    for (const Unit& unit : model_->units) unit->ToggleCover(false);
}

ProductItemType PanelItemUse::itemType() const {
    return model_->currItemType;
}

void PanelItemUse::ShowControls() {
    const auto show = [this](ProductItemType type, const Ref<Transform>& message,
                             const Ref<Button>& use) {
        if (!use) return;
        message->object().SetActive(type == itemType());
        use->object().SetActive(type == itemType());
    };
    show(ProductItemType::bomb, widMessageBomb, btnUseBomb);
    show(ProductItemType::levelUp, widMessageLevelUp, btnUseLevelUp);
    show(ProductItemType::shuffle, widMessageShuffle, btnUseShuffle);
}

/// The lowest block for a bomb and the highest for a level-up; of equals, the oldest.
Unit PanelItemUse::ProposeTarget() const {
    GameModel::Units blocks = model_->units;
    std::erase_if(blocks, [this](const Unit& unit) { return !CanUseTo(unit); });
    // `min` and `max` must not be given an empty range. With levels 2, 5 and 2 a bomb gets the
    // first 2 and a level-up the 5; a shuffle gets no proposal.
    if (blocks.empty()) return {};
    const auto level = [](const Unit& unit) { return unit->level(); };
    if (itemType() == ProductItemType::bomb) return std::ranges::min(blocks, {}, level);
    if (itemType() == ProductItemType::levelUp) return std::ranges::max(blocks, {}, level);
    return {};
}

bool PanelItemUse::CanUseTo(const Unit& unit) const {
    return unit && unit != model_->keepedUnit && unit->type() == UnitType::Block;
}

void PanelItemUse::Preview(const Unit& unit) {
    // A shuffle needs no target. For the other items a missing unit leaves the earlier target and
    // its marks as they were.
    if (itemType() != ProductItemType::shuffle && !unit) return;
    // A coin or a chest has no level to raise, so the item would be spent for nothing.
    if (itemType() == ProductItemType::levelUp && !CanUseTo(unit)) return;
    selectedUnit_ = unit;
    for (const Unit& other : model_->units) other->ToggleCover(WouldHit(other));
}

bool PanelItemUse::WouldHit(const Unit& unit) const {
    if (unit == model_->keepedUnit) return false;
    switch (itemType()) {
        case ProductItemType::shuffle: return true;
        case ProductItemType::levelUp: return unit == selectedUnit_;
        case ProductItemType::bomb:
            // A bomb aimed at a level 3 block marks every level 3 block except the kept one.
            return unit->type() == selectedUnit_->type() && unit->level() == selectedUnit_->level();
        default: return false;
    }
}

void PanelItemUse::OnGesture_SimpleTap(const Gesture& gesture) {
    if (!gesture.pickedObject) return;
    if (const auto cell = ParseCell(gesture.pickedObject->name())) {
        Preview(model_->GetUnit(cell->x, cell->y));
    }
}

void PanelItemUse::OnClick_Use() {
    if (itemType() == ProductItemType::shuffle) {
        // An empty result means that the player backed out, so a shuffle passes the first unit it
        // would hit as its yes. Which unit that is does not matter.
        const auto first = std::ranges::find_if(
            model_->units, [this](const Unit& unit) { return WouldHit(unit); });
        selectedUnit_ = first != model_->units.end() ? *first : Unit();
    }
    onClose.SetParameter(0, selectedUnit_);
    Close(true);
}

void PanelItemUse::OnClick_Close() {
    // Without this, a back press after the use button would replace the chosen target with none
    // and report a cancel.
    if (isClosing()) return;
    ReportItemButton("cancel", itemType());
    onClose.SetParameter(0, nullptr);
    Close();
}

}  // namespace Tarvo
