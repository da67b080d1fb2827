#pragma once

#include <optional>
#include <vector>

#include "core/collections/array_2d.h"
#include "engine/math/vector.h"

/// Makes filled arrays, lists and grids. An array and a list are both a vector here, so each
/// function for a list gives what its array form gives.
namespace Tarvo::ListUtil {

template <class T>
std::vector<T> PopulateArray(int length, const T& value) {
    return std::vector<T>(length, value);
}

template <class T>
std::vector<T> Populate(int length, const T& value) {
    return PopulateArray(length, value);
}

/// `length` parts that sum to `value` and differ by at most one, the larger ones first.
std::vector<int> SplitValues(int length, int value);

/// `length` numbers from `start` on. Giving `except` leaves out its numbers and all repeats.
std::vector<int> NumericArray(int length, int start = 0, int step = 1,
                              const std::optional<std::vector<int>>& except = std::nullopt);
std::vector<int> NumericList(int length, int start = 0, int step = 1,
                             const std::optional<std::vector<int>>& except = std::nullopt);

template <class T>
Array2D<T> CreateArray2D(int cols, int rows, const T& value) {
    return Array2D<T>(rows, cols, value);
}

/// The points of a `w` by `h` area around the origin, in the order of a spiral out of it.
std::vector<Vec2i> CreateSpiralPoints(int w, int h);

}  // namespace Tarvo::ListUtil
