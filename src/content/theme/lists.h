#pragma once

#include "content/theme/builder.h"

namespace Tarvo {

class ScrollViewListBase;

/// Builds a hollow of `size` round the list's object, in which rows `pitch` apart scroll upright.
void BuildList(ScrollViewListBase& list, Vec2 size, int pitch);

}  // namespace Tarvo
