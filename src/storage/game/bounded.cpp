/*
 * Forces numbers into a range and logs those that had to change.
 */
#include "storage/game/bounded.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Tarvo {

int Bounded(std::string_view what, int value, int lowest, int highest) {
    // `std::clamp` is undefined when the upper end is below the lower, hence the `max`: 5 in the
    // range 3..1 gives 3.
    const int bounded = std::clamp(value, lowest, std::max(lowest, highest));
    if (bounded != value) Log::Error("{} {} is out of range, read as {}", what, value, bounded);
    return bounded;
}

void LoadBounded(SafeInt& value, int initial, const std::string& key, int lowest, int highest) {
    value.Init(initial, key, SafeData::SyncMode::Normal);
    const int bounded = Bounded(key, value.Get(), lowest, highest);
    // Writes only when the bound changed something, so a value in range is left as loaded.
    if (bounded != value.Get()) value.Reset(bounded);
}

}  // namespace Tarvo
