/*
 * Finds the cheapest one-to-one assignment of rows to columns with the Jonker-Volgenant method.
 * Each column carries a price, and rows compare costs after subtracting it. Two quick phases
 * assign most easy rows and set prices; each row still free then gets a shortest-path search that
 * may move other rows along. The prices and the two assignment tables are shared by all phases, so
 * their order matters.
 */
#include "core/numbers/lap_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Tarvo::LAPSolver {
namespace {

constexpr int NONE = -1;
constexpr double UNREACHED = std::numeric_limits<double>::infinity();

/// One search for the cheapest way of giving a free row a column. `columns` lists first those that
/// are done, then up to `nearEnd` those at the least distance, then the rest.
struct PathSearch {
    std::vector<int> columns;
    // This and `previousRow` are indexed by column number, not by position in `columns`, which is
    // reordered during the search.
    std::vector<double> distance;
    std::vector<int> previousRow;
    int doneEnd = 0;
    int nearEnd = 0;
    double least = 0;

    // Runs when the group at the least distance is used up, with `nearEnd` equal to `doneEnd`.
    void GatherNearest() {
        least = UNREACHED;
        for (int k = doneEnd; k < std::ssize(columns); ++k) {
            if (distance[columns[k]] > least) continue;
            // A smaller distance starts the group afresh: with 5, 3, 3 the 5 is dropped at the
            // first 3, and the second 3 joins it.
            if (distance[columns[k]] < least) nearEnd = doneEnd;
            least = distance[columns[k]];
            std::swap(columns[k], columns[nearEnd++]);
        }
    }
};

/// Throughout, an assigned row has one of the columns that are cheapest for it after their prices.
class Assignment {
public:
    explicit Assignment(const Array2D<float>& costs)
        : costs_(costs), size_(std::max(costs.rows(), costs.cols())) {
        // Column reduction must come first, as it sets the prices that the later phases compare
        // with. Augmenting comes last and places each remaining row for good.
        std::vector<int> freeRows = ReduceColumns();
        for (int pass = 0; pass < 2; ++pass) freeRows = ReduceRows(freeRows);
        for (const int row : freeRows) Augment(row);
    }

    const std::vector<int>& columnOfRow() const { return columnOf_; }
    const std::vector<int>& rowOfColumn() const { return rowOf_; }

    float Total() const {
        // Summed as a double and narrowed once, to limit rounding.
        double total = 0;
        for (int row = 0; row < size_; ++row) total += Cost(row, columnOf_[row]);
        return static_cast<float>(total);
    }

private:
    struct Offer {
        int column = NONE;
        double cost = UNREACHED;
    };

    double Cost(int row, int column) const {
        // Cells outside the matrix pad it to a square at the cost `BIG`, so that each row can get
        // a column.
        return row < costs_.rows() && column < costs_.cols() ? costs_(row, column) : BIG;
    }

    double Reduced(int row, int column) const { return Cost(row, column) - price_[column]; }

    // A row that loses its column keeps a stale entry in `columnOf_` until it is assigned again;
    // `rowOf_` names the current holder.
    void Assign(int row, int column) {
        columnOf_[row] = column;
        rowOf_[column] = row;
    }

    // Ties go to the lowest column. In a one-by-one problem, leaving out the only column returns
    // `NONE` at infinite cost.
    Offer Cheapest(int row, int except = NONE) const {
        Offer best;
        for (int column = 0; column < size_; ++column) {
            const double cost = Reduced(row, column);
            if (column != except && cost < best.cost) best = {column, cost};
        }
        return best;
    }

    /// Gives each column to its cheapest row unless that has one, and returns the rows left free.
    std::vector<int> ReduceColumns() {
        std::vector<int> matches(size_);
        for (int column = size_ - 1; column >= 0; --column) {
            int best = 0;
            for (int row = 1; row < size_; ++row) {
                if (Cost(row, column) < Cost(best, column)) best = row;
            }
            // With the column's lowest cost as its price, no reduced cost is negative and the
            // cheapest row's is zero.
            price_[column] = Cost(best, column);
            if (++matches[best] == 1) Assign(best, column);
        }
        std::vector<int> freeRows;
        for (int row = 0; row < size_; ++row) {
            if (matches[row] == 0) freeRows.push_back(row);
            // Lowers the price until the row's own column costs it as much as its next best:
            // reduced costs of 0 and 4 become 4 and 4. A row that was cheapest for several columns
            // is skipped, since another of them already costs it zero.
            if (matches[row] == 1) price_[columnOf_[row]] -= Cheapest(row, columnOf_[row]).cost;
        }
        return freeRows;
    }

    /// Lets each free row outbid the holder of its cheapest column; returns the rows left free.
    std::vector<int> ReduceRows(const std::vector<int>& freeRows) {
        // Rows with nearly equal costs can outbid each other by tiny steps all but for ever. This
        // phase only saves work, so it gives up on them.
        std::int64_t rebidsLeft = std::int64_t{size_} * size_;
        std::vector<int> stillFree;
        for (int row : freeRows) {
            while (row != NONE) {
                const Offer best = Cheapest(row);
                // Rows are left free only when there are at least two columns, so a second offer
                // exists.
                const Offer second = Cheapest(row, best.column);
                const bool outbids = best.cost < second.cost;
                // Offers of 1 and 4 lower the price by 3, so the best column now costs this row 4
                // as well, and the row stays content with it.
                price_[best.column] -= second.cost - best.cost;
                // On a tie the price has not moved, and if the best column is taken the second is
                // equally cheap and may be free.
                const int column =
                    outbids || rowOf_[best.column] == NONE ? best.column : second.column;
                const int displaced = rowOf_[column];
                Assign(row, column);
                row = displaced;
                // After a real outbid the displaced row bids at once. After a tie it waits for the
                // next phase, as two rows could otherwise swap equal columns endlessly.
                if (!outbids || --rebidsLeft < 0) break;
            }
            if (row != NONE) stillFree.push_back(row);
        }
        return stillFree;
    }

    // A Dijkstra search over columns: from the free row to a column, then on through the row that
    // holds it, until an unassigned column is reached.
    void Augment(int freeRow) {
        PathSearch search{std::vector<int>(size_), {}, std::vector<int>(size_, freeRow)};
        std::iota(search.columns.begin(), search.columns.end(), 0);
        for (const int column : search.columns) search.distance.push_back(Reduced(freeRow, column));

        // When `doneEnd` meets `nearEnd`, no column at the least distance is left to scan, so the
        // next group is gathered.
        int end = NONE;
        while (end == NONE) end = search.doneEnd == search.nearEnd ? Refill(search) : Scan(search);

        // Only finished columns change price, by at most zero. This keeps each row on the path at
        // one of its cheapest columns after the shift below.
        for (int k = 0; k < search.doneEnd; ++k) {
            price_[search.columns[k]] += search.distance[search.columns[k]] - search.least;
        }
        // Walks the path backwards: each row takes the column at `end` and gives up its old one to
        // the row before it. The free row comes last, and its old entry, `NONE` or stale, is not
        // used.
        for (int row = NONE; row != freeRow;) {
            row = search.previousRow[end];
            const int vacated = columnOf_[row];
            Assign(row, end);
            end = vacated;
        }
    }

    /// These two return the unassigned column that ends the search, or none.
    int Refill(PathSearch& search) const {
        search.GatherNearest();
        for (int k = search.doneEnd; k < search.nearEnd; ++k) {
            if (rowOf_[search.columns[k]] == NONE) return search.columns[k];
        }
        return NONE;
    }

    int Scan(PathSearch& search) const {
        const int through = search.columns[search.doneEnd++];
        // Finished columns always have a holder, because an unassigned one would have ended the
        // search.
        const int row = rowOf_[through];
        // Going on through this row costs the distance so far plus the difference between its two
        // reduced costs. Its own column is among its cheapest, so apart from rounding no distance
        // falls below `least`.
        const double offset = search.least - Reduced(row, through);
        for (int k = search.nearEnd; k < size_; ++k) {
            const int column = search.columns[k];
            const double distance = Reduced(row, column) + offset;
            if (distance >= search.distance[column]) continue;
            search.distance[column] = distance;
            search.previousRow[column] = row;
            if (distance > search.least) continue;
            if (rowOf_[column] == NONE) return column;
            // A column that ties with the least distance joins the current group. The one it
            // trades places with has already been looked at in this loop.
            std::swap(search.columns[k], search.columns[search.nearEnd++]);
        }
        return NONE;
    }

    const Array2D<float>& costs_;
    int size_;
    std::vector<double> price_ = std::vector<double>(size_);
    std::vector<int> columnOf_ = std::vector<int>(size_, NONE);
    std::vector<int> rowOf_ = std::vector<int>(size_, NONE);
};

// With NaN or infinite costs `Cheapest` could find no column, and `NONE` would then be used as an
// index.
void RequireFinite(const Array2D<float>& costs) {
    for (int row = 0; row < costs.rows(); ++row) {
        for (int column = 0; column < costs.cols(); ++column) {
            if (!std::isfinite(costs(row, column))) {
                throw std::invalid_argument("Every cost of an assignment must be finite");
            }
        }
    }
}

}  // namespace

float Solve(const Array2D<float>& assigncost, std::vector<int>& rowsol) {
    // Runs before `rowsol` is cleared, so a refused matrix leaves the caller's vector as it was.
    RequireFinite(assigncost);
    rowsol.clear();
    if (assigncost.rows() == 0 || assigncost.cols() == 0) return 0;
    const Assignment solved(assigncost);
    // Indexed by the shorter side: with 5 rows and 3 columns, `rowsol[c]` is the row of column c.
    // It has as many entries as the longer side, and those past the shorter one belong to padding.
    rowsol = assigncost.rows() > assigncost.cols() ? solved.rowOfColumn() : solved.columnOfRow();
    return solved.Total();
}

}  // namespace Tarvo::LAPSolver
