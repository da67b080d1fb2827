#pragma once

#include <vector>

#include "recipe.h"

namespace Tarvo {

constexpr int SAMPLE_RATE = 44100;

/// One channel of samples between -1 and 1.
using Samples = std::vector<float>;

/// Plays a recipe. An effect ends in silence; what rings on past the end of a loop is laid over its
/// beginning, so it joins without a click. Throws std::runtime_error when nothing sounds, or when a
/// loop's tracks do not fit together.
Samples Synthesize(const Recipe& recipe);

}  // namespace Tarvo
