/*
 * Builds the item buttons of the game screen as a named group that holds the item's component and
 * its faces. Both builders share the helpers for the face and the stock badge, then hand the
 * finished parts to the component through its fields. The badge's text is bound to the item's
 * stored stock, so no code here updates it.
 */
#include "content/widgets/item_button.h"

#include "app/dialogs/rewards/reward_icon.h"
#include "app/offers/widget_use_item.h"
#include "engine/widgets/bars/progress_bar.h"
#include "ui/binding/value_bindings.h"

namespace Tarvo {
namespace {

// The same offset serves both axes, 10 units in from the upper right corner: a side of 104 gives
// (42, 42).
Vec2 CornerOf(float side) {
    return Vec2(side / 2 - 10);
}

Button& AddFace(const Builder& group, std::string name, ProductItemType type, float side) {
    Button& button = group.SpriteButton(std::move(name), "button_cream", {}, Vec2(side));
    Builder(button).Icon(RewardIcon::SpriteName(type), {0, 5}, side * 0.76F);
    return button;
}

// Returns the label's parent and not the label, so that a caller can show or hide the badge as a
// whole.
SceneObject& AddStockBadge(const Button& button, ProductItemType type, float side) {
    LabelWidget& count = Builder(button).Badge("", CornerOf(side));
    auto& stock = count.object().Add<BindUILabel>();
    stock.dataTypeKey = ItemDataKey(type);
    stock.uiLabel = count;
    return *count.object().parent();
}

}  // namespace

WidgetUseItemN& BuildItemButton(const Builder& parent, ProductItemType type, Vec2 at, float side) {
    const Builder group = parent.Group(std::string(NameOf(type)), at);
    auto& item = group.object().Add<WidgetUseItemN>();
    item.type = type;
    item.btnUse = AddFace(group, "btnUse", type, side);
    AddStockBadge(*item.btnUse, type, side);

    // Has the place and size of btnUse, with a plus in the corner where that one shows its stock.
    item.btnBuy = AddFace(group, "btnBuy", type, side);
    const Builder plus(Builder(*item.btnBuy).Sprite("badge_green", CornerOf(side), {46, 44}));
    plus.Icon("icon_plus", {}, 30);
    return item;
}

WidgetUseItemT& BuildTimedItemButton(const Builder& parent, ProductItemType type, Vec2 at,
                                     float side) {
    constexpr float BAR_SCALE = 0.5F;
    const Builder group = parent.Group(std::string(NameOf(type)), at);
    auto& item = group.object().Add<WidgetUseItemT>();
    item.type = type;
    item.btnUse = AddFace(group, "btnUse", type, side);
    item.widBadge = AddStockBadge(*item.btnUse, type, side);
    // The bar is built larger and then scaled down, so its width is divided by the scale first.
    // For a side of 104 that is 88 / 0.5 = 176, which the scale brings back to 88, at a height of
    // 12 - 52 = -40.
    item.barTimer = Builder(*item.btnUse).Bar({0, 12 - side / 2}, (side - 16) / BAR_SCALE);
    item.barTimer->transform().SetLocalScale(BAR_SCALE);
    return item;
}

}  // namespace Tarvo
