#pragma once

#include "core/json/json_value.h"

namespace Tarvo {

class Driver;

/// The fields of the answer to `state`. Reading them changes nothing in the game.
JsonMap DescribeState(const Driver& driver);

}  // namespace Tarvo
