/*
 * Holds a fixed-size array in one vector in which each column is a contiguous run. Access by row
 * and column, by flat index or by iterator reaches the same data. Mind the order of arguments: the
 * constructor takes columns first, while the call operator takes the row first.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/collections/array_2d.h"

namespace Tarvo {

/// A two-dimensional array stored column by column, which is also its flat and iteration order.
template <class T>
class DenseArray {
public:
    DenseArray(int cols, int rows) : cols_(cols), rows_(rows) {
        if (rows < 0 || cols < 0) throw std::out_of_range("An array's size cannot be negative");
        data_.resize(static_cast<size_t>(cols) * rows);
    }
    explicit DenseArray(const Array2D<T>& grid) : DenseArray(grid.cols(), grid.rows()) {
        // Turns the flat index back into a cell: with 3 rows, index 4 is row 1 of column 1. With
        // no rows the loop does not run, so there is no division by zero.
        for (int i = 0; i < length(); ++i) data_[i] = grid(i % rows_, i / rows_);
    }

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int length() const { return cols_ * rows_; }

    decltype(auto) operator()(int row, int column) { return data_[IndexOf(row, column)]; }
    decltype(auto) operator()(int row, int column) const { return data_[IndexOf(row, column)]; }
    // Takes the flat index, column after column, and throws std::out_of_range beyond the end.
    decltype(auto) operator[](int index) { return data_.at(index); }
    decltype(auto) operator[](int index) const { return data_.at(index); }

    // A row is scattered over the columns, so it is gathered cell by cell.
    std::vector<T> GetRow(int row) const {
        std::vector<T> items;
        items.reserve(cols_);
        for (int column = 0; column < cols_; ++column) items.push_back((*this)(row, column));
        return items;
    }
    std::vector<T> GetColumn(int column) const {
        // A column lies in one piece and is copied as a range. Its index is checked before the
        // iterator moves, since the iterator itself checks nothing.
        const auto first = data_.begin() + Checked(column, cols_, "column") * rows_;
        return std::vector<T>(first, first + rows_);
    }

    /// Copies as many of the items as fit.
    void SetRow(int row, const std::vector<T>& items) {
        // Checked up front, so that a bad row throws even when there are no items to copy.
        Checked(row, rows_, "row");
        for (int i = 0; i < cols_ && i < std::ssize(items); ++i) (*this)(row, i) = items[i];
    }
    void SetColumn(int column, const std::vector<T>& items) {
        Checked(column, cols_, "column");
        for (int i = 0; i < rows_ && i < std::ssize(items); ++i) (*this)(i, column) = items[i];
    }

    void Reset(const T& value) { std::fill(data_.begin(), data_.end(), value); }

    // Iteration is read-only; cells are changed through the operators or the setters.
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    // Returns the index, so that a check can stand inside a formula. The argument's name becomes
    // the exception's message.
    static int Checked(int index, int count, const char* argument) {
        if (index < 0 || index >= count) throw std::out_of_range(argument);
        return index;
    }
    int IndexOf(int row, int column) const {
        // Both parts need their own check: with 3 rows, row 3 of column 0 would otherwise land on
        // row 0 of column 1.
        return Checked(column, cols_, "column") * rows_ + Checked(row, rows_, "row");
    }

    int cols_;
    int rows_;
    std::vector<T> data_;
};

}  // namespace Tarvo
