#pragma once

#include "content/theme/builder.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

class WidgetUseItemN;

/// The game screen's button for an item. Its badge shows the stock, or a plus while there is none.
WidgetUseItemN& BuildItemButton(const Builder& parent, ProductItemType type, Vec2 at,
                                float side = 104);

}  // namespace Tarvo
