#include "content/widgets/item_button.h"

#include "app/dialogs/rewards/reward_icon.h"
#include "app/offers/widget_use_item.h"
#include "ui/binding/value_bindings.h"

namespace Tarvo {

WidgetUseItemN& BuildItemButton(const Builder& parent, ProductItemType type, Vec2 at, float side) {
    const Builder group = parent.Group(std::string(NameOf(type)), at);
    const auto addFace = [&](std::string name) -> Button& {
        Button& button = group.SpriteButton(std::move(name), "button_cream", {}, Vec2(side));
        Builder(button).Icon(RewardIcon::SpriteName(type), {0, 5}, side * 0.76F);
        return button;
    };
    const Vec2 corner(side / 2 - 10);

    auto& item = group.object().Add<WidgetUseItemN>();
    item.type = type;
    item.btnUse = addFace("btnUse");
    LabelWidget& count = Builder(*item.btnUse).Badge("", corner);
    auto& stock = count.object().Add<BindUILabel>();
    stock.dataTypeKey = ItemDataKey(type);
    stock.uiLabel = count;

    item.btnBuy = addFace("btnBuy");
    const Builder plus(Builder(*item.btnBuy).Sprite("badge_green", corner, {46, 44}));
    plus.Icon("icon_plus", {}, 30);
    return item;
}

}  // namespace Tarvo
