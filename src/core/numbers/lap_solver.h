#pragma once

#include <vector>

#include "core/collections/array_2d.h"

/// The linear assignment problem, by the shortest augmenting paths of Jonker and Volgenant (1987).
namespace Tarvo::LAPSolver {

/// What each cell costs that is added to make the matrix square.
inline constexpr float BIG = 10000;

/// Pairs rows with columns so that the total cost is least, and returns that total, added cells
/// included. `rowsol` receives the column of each row or, when there are more rows than columns,
/// the row of each column. Throws `std::invalid_argument` for a cost that is not finite.
float Solve(const Array2D<float>& assigncost, std::vector<int>& rowsol);

}  // namespace Tarvo::LAPSolver
