#include "core/collections/list_util.h"

#include <algorithm>
#include <unordered_set>

namespace Tarvo::ListUtil {

std::vector<int> SplitValues(int length, int value) {
    if (length <= 0) return {};
    const int remainder = (value % length + length) % length;
    std::vector<int> parts(length, value / length - (value % length < 0 ? 1 : 0));
    for (int i = 0; i < remainder; ++i) ++parts[i];
    return parts;
}

std::vector<int> NumericArray(int length, int start, int step,
                              const std::optional<std::vector<int>>& except) {
    std::unordered_set<int> leftOut;
    if (except) leftOut.insert(except->begin(), except->end());
    std::vector<int> numbers;
    for (int i = 0; i < length; ++i) {
        const int number = start + i * step;
        if (!except || leftOut.insert(number).second) numbers.push_back(number);
    }
    return numbers;
}

std::vector<int> NumericList(int length, int start, int step,
                             const std::optional<std::vector<int>>& except) {
    return NumericArray(length, start, step, except);
}

std::vector<Vec2i> CreateSpiralPoints(int w, int h) {
    std::vector<Vec2i> points;
    const int side = std::max({w, h, 0});
    Vec2i at{0, 0};
    Vec2i step{0, -1};
    for (int i = 0; i < side * side; ++i, at += step) {
        if (-w < 2 * at.x && 2 * at.x <= w && -h < 2 * at.y && 2 * at.y <= h) points.push_back(at);
        const bool isCorner =
            at.x == at.y || (at.x < 0 && at.x == -at.y) || (at.x > 0 && at.x == 1 - at.y);
        if (isCorner) step = {-step.y, step.x};
    }
    return points;
}

}  // namespace Tarvo::ListUtil
