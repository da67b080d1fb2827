#pragma once

#include "content/theme/builder.h"

namespace Tarvo {

/// A card of 164 x 204 for the clip of another game. It is left out while the settings name no
/// catalogue.
void PromotionTile(const Builder& parent, Vec2 at);

}  // namespace Tarvo
