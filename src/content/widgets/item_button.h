#pragma once

#include "content/theme/builder.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

class WidgetUseItemN;
class WidgetUseItemT;

/// The game screen's button for an item. Its badge shows the stock, or a plus while there is none.
WidgetUseItemN& BuildItemButton(const Builder& parent, ProductItemType type, Vec2 at,
                                float side = 104);

/// The button of an item that comes back by itself. A bar shows the wait, and a badge the stock.
WidgetUseItemT& BuildTimedItemButton(const Builder& parent, ProductItemType type, Vec2 at,
                                     float side = 104);

}  // namespace Tarvo
