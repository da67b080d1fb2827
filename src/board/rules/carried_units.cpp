/*
 * Derives the units for a rebuilt board, either by dealing the kinds anew over the compacted cells
 * or by dropping the lowest levels.
 */
#include "board/rules/carried_units.h"

#include "core/collections/list_extension.h"
#include "engine/base/log.h"

namespace Tarvo {

std::vector<UnitData> Redeal(std::vector<UnitData> units, BoardSize size) {
    std::vector<UnitData> dealt = Compact(units, size);
    if (dealt.size() != units.size()) {
        Log::Error("Redeal:: {} units for {} places", units.size(), dealt.size());
    }
    ListExtension::Shuffle(units);
    // `Compact` can only drop units, so `dealt` is never the longer list, and any surplus of the
    // shuffled units is left out.
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        dealt[i].type = units[i].type;
        dealt[i].level = units[i].level;
    }
    return dealt;
}

std::vector<UnitData> WithoutLowest(std::vector<UnitData> blocks, float share) {
    // Half of five blocks is 2.5, cut to 2, so three stay. The clamp keeps `lost` within the list.
    const int lost = static_cast<int>(std::clamp(share, 0.0F, 1.0F) * float(blocks.size()));
    std::ranges::stable_sort(blocks, {}, &UnitData::level);
    blocks.erase(blocks.begin(), blocks.begin() + lost);
    return blocks;
}

}  // namespace Tarvo
