/*
 * Keeps the grid in one vector, row after row, and sends each cell access through a bounds check.
 * The size is fixed by the constructor and changes afterwards only by assigning another grid.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace Tarvo {

/// A rectangular grid addressed by row and column, row 0 at the top.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int rows, int cols, const T& value = T{}) : rows_(rows), cols_(cols) {
        if (rows < 0 || cols < 0) throw std::out_of_range("A grid's size cannot be negative");
        // The cast comes before the multiplication, so that a large grid does not overflow int.
        cells_.assign(static_cast<size_t>(rows) * cols, value);
    }
    Array2D(std::initializer_list<std::initializer_list<T>> rows) {
        for (const auto& row : rows) {
            // The first row sets the width, and each later one must match it or the constructor
            // throws. An empty list leaves a grid of 0 x 0.
            if (rows_++ == 0) cols_ = static_cast<int>(row.size());
            if (std::ssize(row) != cols_) throw std::out_of_range("A grid's rows differ in length");
            cells_.insert(cells_.end(), row);
        }
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // The return type follows the vector's, which matters for bool: its cells come as proxy
    // objects, to which a plain reference could not bind.
    decltype(auto) operator()(int row, int col) { return cells_[IndexOf(row, col)]; }
    decltype(auto) operator()(int row, int col) const { return cells_[IndexOf(row, col)]; }

    // Compares the sizes too, so a 2 x 3 grid differs from a 3 x 2 grid with the same cells.
    bool operator==(const Array2D&) const = default;

private:
    size_t IndexOf(int row, int col) const {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
            throw std::out_of_range("The cell lies outside the grid");
        }
        return static_cast<size_t>(row) * cols_ + col;
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace Tarvo
