#pragma once

#include "content/theme/builder.h"

namespace Tarvo {

/// A group on the screen's bottom edge that stands on the banner's place while there are ads.
Builder BottomBar(const Builder& parent);

}  // namespace Tarvo
