/*
 * Drives two kinds of item button: one offers the item for sale when the stock is empty, the other
 * grants a free one after a timed wait. Both share the tap path in `Use`, which dispatches and
 * reports the tap, and goes on to `onUse_` only with an item in stock. A change of the stock comes
 * back through `onValueChanged` to each kind's own `Refresh`, so code that grants an item need not
 * touch the button.
 */
#include "app/offers/widget_use_item.h"

#include <algorithm>
#include <array>

#include "app/dialogs/items/panel_item_buy.h"
#include "engine/base/time.h"
#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/button.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

struct ItemNames {
    ProductItemType type;
    const char* dataKey;
    /// What follows the verb in the reports.
    const char* action;
};

constexpr std::array<ItemNames, 4> ITEMS = {{
    {ProductItemType::bomb, DataKey::ITEM_BOMB, "bomb"},
    {ProductItemType::levelUp, DataKey::ITEM_LEVEL_UP, "levelup"},
    {ProductItemType::shuffle, DataKey::ITEM_SHUFFLE, "shuffle"},
    {ProductItemType::doubleScore, DataKey::ITEM_DOUBLE_SCORE, "doubleScore"},
}};

// The result points into the static table, so it stays valid; it is null for a type without a row,
// which both callers check.
const ItemNames* NamesOf(ProductItemType type) {
    const auto* found = std::ranges::find(ITEMS, type, &ItemNames::type);
    return found != ITEMS.end() ? found : nullptr;
}

}  // namespace

void ReportItemButton(const std::string& verb, ProductItemType type) {
    const ItemNames* names = NamesOf(type);
    if (!names) return;
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION,
                                       verb + "_" + names->action);
}

std::string ItemDataKey(ProductItemType type) {
    const ItemNames* names = NamesOf(type);
    return names ? names->dataKey : "";
}

bool VWidgetUseItem::isEnabled() const {
    return btnUse->isEnabled();
}

void VWidgetUseItem::SetIsEnabled(bool isEnabled) {
    btnUse->SetIsEnabled(isEnabled);
}

void VWidgetUseItem::OnBeforeFirstFrame() {
    if (const auto stock = GameData::instance().GetData(ItemDataKey(type))) {
        stock->onValueChanged.Add(
            {this, [this](const DataValue&, const DataValue&) { Refresh(); }});
    }
    btnUse->onClick.Add({this, &VWidgetUseItem::Use});
    Refresh();
}

bool VWidgetUseItem::IsOwned() const {
    return GameData::instance().HasItem(type);
}

// A tap on an owned bomb reports "click_bomb" and then "use_bomb"; with none in stock only the
// first. The stock is not lowered here.
void VWidgetUseItem::Use() {
    onClick_.Dispatch(type);
    ReportItemButton("click", type);
    if (!IsOwned()) return;
    ReportItemButton("use", type);
    onUse_.Dispatch(type);
}

void WidgetUseItemN::OnBeforeFirstFrame() {
    VWidgetUseItem::OnBeforeFirstFrame();
    btnBuy->onClick.Add({this, &WidgetUseItemN::OnClick_Buy});
}

void WidgetUseItemN::Refresh() {
    btnUse->object().SetActive(IsOwned());
    btnBuy->object().SetActive(!IsOwned());
}

void WidgetUseItemN::OnClick_Buy() {
    onClick_.Dispatch(type);
    // Asked before the offer opens, because a purchase leads straight into a use when the panel
    // closes.
    if (!canUse_(type)) return;
    const auto panel =
        UINavigationController::instance()->PushPanel<PanelItemBuy>(PanelType::ITEM_BUY);
    panel->onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelItemBuy));
    panel->Init(OneItem());
}

// The panel passes no result, so the stock alone tells whether something was bought.
void WidgetUseItemN::OnClose_PanelItemBuy() {
    Refresh();
    if (IsOwned()) Use();
}

void WidgetUseItemT::Refresh() {
    widBadge->SetActive(IsOwned());
    if (!IsOwned()) return;
    elapsed_ = 0;
    barTimer->SetValue(1);
}

// Time counts only while the stock is empty. With a `duration` of 180, 45 elapsed seconds fill the
// bar to 0.25.
void WidgetUseItemT::OnFrame() {
    if (IsOwned()) return;
    elapsed_ += Time::delta();
    if (elapsed_ < duration) return barTimer->SetValue(elapsed_ / duration);
    elapsed_ = 0;
    AnalyticHelper::ReportBuy(OneItem(), AnalyticHelper::BuyLocations::ingame);
    GameData::instance().IncrItem(type, 1);
}

}  // namespace Tarvo
