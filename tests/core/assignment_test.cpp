/*
 * Checks the assignment solver first on small matrices with known answers, then on random ones
 * against a search through every permutation. CostOf prices an assignment independently of the
 * solver, and both sides of the comparison use it.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/numbers/lap_solver.h"
#include "engine/base/random.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

/// `partners` is by row or, for a matrix that is taller than wide, by column.
double CostOf(const Array2D<float>& costs, const std::vector<int>& partners) {
    double total = 0;
    for (int i = 0; i < std::ssize(partners); ++i) {
        const int row = costs.rows() > costs.cols() ? partners[i] : i;
        const int column = costs.rows() > costs.cols() ? i : partners[i];
        // A matrix that is not square is treated as padded to a square, and each padding cell
        // costs BIG.
        total += row < costs.rows() && column < costs.cols() ? costs(row, column) : LAPSolver::BIG;
    }
    return total;
}

TEST(LapSolver, SolvesTheEdgeCases) {
    std::vector<int> solution;
    EXPECT_EQ(LAPSolver::Solve({{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}, solution), 5);
    EXPECT_THAT(solution, ElementsAre(1, 0, 2));
    // Column 0 takes row 2 for 2, column 1 takes row 1 for 1, and row 0 is left to the padding for
    // 10000, which makes 10003.
    EXPECT_EQ(LAPSolver::Solve({{9, 9}, {5, 1}, {2, 5}}, solution), 10003);
    EXPECT_THAT(solution, ElementsAre(2, 1, 0));
    EXPECT_EQ(LAPSolver::Solve({}, solution), 0);
    EXPECT_TRUE(solution.empty());
    EXPECT_THROW(LAPSolver::Solve({{1, NAN}, {2, 3}}, solution), std::invalid_argument);

    // Three rows bid for two columns, in steps far too small to ever reach the third.
    const Array2D<float> bidding = {
        {0, 1e-20F, 9, 9}, {0, 2e-20F, 9, 9}, {0, 3e-20F, 9, 9}, {9, 9, 0, 0}};
    // One of the first three rows has to give way and pay 9; the last row still gets a zero.
    EXPECT_EQ(LAPSolver::Solve(bidding, solution), 9);
}

TEST(LapSolver, AgreesWithBruteForce) {
    Random random(1);
    for (int round = 0; round < 2000; ++round) {
        const int rows = random.Range(1, 7);
        Array2D<float> costs(rows, round % 2 ? rows : random.Range(1, 7));
        for (int cell = 0; cell < rows * costs.cols(); ++cell) {
            // Small whole numbers bring many ties, the second kind brings negative costs, and the
            // third brings costs far above BIG.
            const float choices[] = {float(random.Range(0, 4)), random.Range(-50.0F, 50.0F),
                                     random.Range(0.0F, 1e6F)};
            costs(cell % rows, cell / rows) = choices[round % 3];
        }
        std::vector<int> solution;
        const float total = LAPSolver::Solve(costs, solution);

        std::vector<int> order(std::max(rows, costs.cols()));
        std::iota(order.begin(), order.end(), 0);
        ASSERT_TRUE(std::ranges::is_permutation(solution, order)) << round;
        double least = HUGE_VAL;
        // The order starts sorted, so stepping until no next permutation is found visits each one
        // once.
        do {
            least = std::min(least, CostOf(costs, order));
        } while (std::ranges::next_permutation(order).found);
        // Costs are compared rather than partners, because ties allow several best assignments.
        ASSERT_NEAR(CostOf(costs, solution), least, 1e-6) << round;
        ASSERT_FLOAT_EQ(total, float(least));
    }
}

}  // namespace
}  // namespace Tarvo
