#pragma once

#include <functional>

#include "core/messaging/relay.h"
#include "engine/scene/component.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

/// What the game screen knows of the button of an item. Stock and purchase are the button's affair.
class ItemButton : public Component {
public:
    using UsePredicate = std::function<bool(ProductItemType)>;

    /// Replaces the owner's condition for offering the item.
    void Init(UsePredicate canUse) { canUse_ = std::move(canUse); }

    /// Dispatched when the player wants to use an item that they own.
    RelayLink<ProductItemType>& onUse() { return onUse_.link(); }

protected:
    UsePredicate canUse_ = [](ProductItemType) { return true; };
    Relay<ProductItemType> onUse_;
};

}  // namespace Tarvo
