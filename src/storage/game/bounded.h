#pragma once

#include <string>
#include <string_view>

#include "storage/prefs/safe_values.h"

namespace Tarvo {

/// A stored or loaded number outside `lowest`..`highest` reads as the nearer end, with one line in
/// the log that names it as `what`. A `highest` below `lowest` counts as `lowest`.
int Bounded(std::string_view what, int value, int lowest, int highest);

/// Loads `value` from `key` in the normal mode, bounded as above; a bounded value is stored, so the
/// line is logged once.
void LoadBounded(SafeInt& value, int initial, const std::string& key, int lowest, int highest);

}  // namespace Tarvo
