#pragma once

#include "engine/base/ref.h"

namespace Tarvo {

class SpriteRenderer;
class WorldLabel;

/// Shows a block's level: its crate on the face and, where there is one, on the shadow, and its
/// number on the label.
void ShowBlockLevel(int level, SpriteRenderer& face, const Ref<SpriteRenderer>& shadow,
                    WorldLabel& label);

}  // namespace Tarvo
