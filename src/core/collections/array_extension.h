#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/collections/array_2d.h"
#include "core/collections/list_extension.h"
#include "engine/base/log.h"

/// Everything in ListExtension, and further functions on sequences and grids.
namespace Tarvo::ArrayExtension {

using namespace ListExtension;

template <class T>
std::vector<T> Add(std::vector<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::vector<T> Concat(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

template <class List>
bool Contains(const List& list, const Item<List>& item) {
    return Has(list, item);
}

/// Whether both hold the same distinct items, whatever their order and number.
template <class A, class B>
bool SimilarTo(const A& a, const B& b) {
    return std::ranges::all_of(a, [&](const auto& item) { return Has(b, item); }) &&
           std::ranges::all_of(b, [&](const auto& item) { return Has(a, item); });
}

/// Searches `count` items from `startIndex` on, or all of them for a negative count; -1 for none.
template <class List>
int IndexOf(const List& list, const Item<List>& item, int startIndex = 0, int count = -1) {
    const int rest = static_cast<int>(std::size(list)) - std::max(startIndex, 0);
    if (startIndex < 0 || rest < std::max(count, 0)) throw std::out_of_range("startIndex, count");
    for (int i = 0; i < (count < 0 ? rest : count); ++i) {
        if (list[startIndex + i] == item) return startIndex + i;
    }
    return -1;
}

/// As IndexOf, but from `startIndex` towards the front.
template <class List>
int LastIndexOf(const List& list, const Item<List>& item, int startIndex = 0, int count = -1) {
    if (IsNullOrEmpty(list)) return -1;
    if (startIndex < 0 || startIndex >= std::ssize(list) || count > startIndex + 1) {
        throw std::out_of_range("startIndex, count");
    }
    for (int i = 0; i < (count < 0 ? startIndex + 1 : count); ++i) {
        if (list[startIndex - i] == item) return startIndex - i;
    }
    return -1;
}

template <class List>
Item<List> FirstOrNull(const List& list) {
    return IsNullOrEmpty(list) ? Item<List>{} : *std::ranges::begin(list);
}

template <class List>
void Fill(List& list, const Item<List>& value) {
    std::fill(std::begin(list), std::end(list), value);
}

/// A copy of `grid` inside a border of `expand` cells that hold `value`.
template <class T>
Array2D<T> ExpandArray2D(const Array2D<T>& grid, int expand, const T& value) {
    Array2D<T> result(grid.rows() + 2 * expand, grid.cols() + 2 * expand, value);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            result(expand + row, expand + col) = grid(row, col);
        }
    }
    return result;
}

namespace Detail {

/// A grid of the same size whose cells are `cellAt(row, col)`.
template <class T, class CellAt>
Array2D<T> Remap(const Array2D<T>& grid, CellAt cellAt) {
    Array2D<T> result = grid;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) result(row, col) = cellAt(row, col);
    }
    return result;
}

}  // namespace Detail

template <class T>
Array2D<T> FlipH(const Array2D<T>& grid) {
    return Detail::Remap(grid, [&](int row, int col) { return grid(row, grid.cols() - 1 - col); });
}

template <class T>
Array2D<T> FlipV(const Array2D<T>& grid) {
    return Detail::Remap(grid, [&](int row, int col) { return grid(grid.rows() - 1 - row, col); });
}

/// A clockwise quarter turn. The rotations throw std::out_of_range unless the grid is square.
template <class T>
Array2D<T> Rotate90(const Array2D<T>& grid) {
    if (grid.rows() <= 1 && grid.cols() <= 1) return grid;
    if (grid.rows() != grid.cols()) throw std::out_of_range("Only a square grid can be rotated");
    return Detail::Remap(grid, [&](int row, int col) { return grid(grid.rows() - 1 - col, row); });
}

template <class T>
Array2D<T> Rotate180(const Array2D<T>& grid) {
    return Rotate90(Rotate90(grid));
}

template <class T>
Array2D<T> Rotate270(const Array2D<T>& grid) {
    return Rotate90(Rotate180(grid));
}

/// Turns clockwise by a multiple of 90 degrees, from -720 up.
template <class T>
Array2D<T> Rotate(const Array2D<T>& grid, int deg = 90) {
    const int64_t turn = (int64_t{deg} + 720) % 360;
    if (turn % 90 != 0) {
        Log::Error("Invalid input `deg={}`; degrees must be a multiple of 90", turn);
    }
    switch (turn) {
        case 90: return Rotate90(grid);
        case 180: return Rotate180(grid);
        case 270: return Rotate270(grid);
        default: return grid;
    }
}

}  // namespace Tarvo::ArrayExtension
