/*
 * Grows a set of points outward from a first one. `Sample` picks a random active point and tries
 * candidates round it; one that lies in the area with no other point too near joins the grid, the
 * active list and the result. A point whose whole round of candidates fails leaves the active
 * list, and the run ends when that list is empty. The grid limits the search for neighbours to 25
 * cells, however many points there are.
 */
#include "scene/geometry/poisson_disk_sampler.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "core/numbers/math_util.h"
#include "scene/math/vector2_extension.h"

namespace Tarvo::PoissonDiskSampler {
namespace {

constexpr float SQUARE_ROOT_2 = std::numbers::sqrt2_v<float>;
// Bounds the grid's memory. It is a float because the cell counts are compared before they are
// converted to int, which a huge value would not survive.
constexpr float MAX_CELLS = 1 << 24;

/// A tiny disc in a large rectangle may never be hit by chance; its centre then serves.
constexpr int MAX_FIRST_POINT_DRAWS = 100000;

/// The area and the grid of one run. A cell's diagonal is the minimum distance, so a cell holds
/// at most one point.
struct Settings {
    Vec2 topLeft;
    Vec2 bottomRight;
    Vec2 center;
    Vec2 dimensions;
    float rejectionSqDistance;
    float minimumDistance;
    float cellSize;
    int gridWidth;
    int gridHeight;
};

/// The points of one run.
struct State {
    std::vector<std::optional<Vec2>> grid;
    std::vector<Vec2> activePoints;
    std::vector<Vec2> points;
};

Settings MakeSettings(Vec2 topLeft, Vec2 bottomRight, float rejection, float minimumDistance) {
    const Vec2 dimensions = bottomRight - topLeft;
    const float cellSize = minimumDistance / SQUARE_ROOT_2;
    // The extra cell takes points on the far edge: with a width of 10 and cells of size 1, x = 10
    // falls in cell 10, the eleventh.
    const Vec2 cells = glm::floor(dimensions / cellSize) + 1.0f;
    // Written as a negated whole so that NaN, for which every one of these comparisons is false,
    // is rejected too.
    if (!(cellSize > 0 && dimensions.x >= 0 && dimensions.y >= 0 &&
          cells.x * cells.y <= MAX_CELLS)) {
        throw std::invalid_argument(
            "Poisson disk sampling needs an area and a distance to suit it");
    }
    // A rejection distance of 0 or less is stored as 0, which `IsInArea` reads as no circle.
    return {.topLeft = topLeft,
            .bottomRight = bottomRight,
            .center = (topLeft + bottomRight) / 2.0f,
            .dimensions = dimensions,
            .rejectionSqDistance = rejection > 0 ? rejection * rejection : 0,
            .minimumDistance = minimumDistance,
            .cellSize = cellSize,
            .gridWidth = static_cast<int>(cells.x),
            .gridHeight = static_cast<int>(cells.y)};
}

Vec2i Denormalize(Vec2 point, Vec2 origin, float cellSize) {
    // The cast cuts towards zero, which equals rounding down only because points in the area do
    // not lie before the origin.
    return Vec2i((point - origin) / cellSize);
}

bool IsInArea(Vec2 point, const Settings& settings) {
    // Clamping leaves a point unchanged only when it is inside or on the edge.
    return glm::clamp(point, settings.topLeft, settings.bottomRight) == point &&
           (settings.rejectionSqDistance == 0 ||
            Vector2Extension::DistanceSquared(settings.center, point) <=
                settings.rejectionSqDistance);
}

bool IsCrowded(Vec2 point, const Settings& settings, const State& state) {
    const Vec2i cell = Denormalize(point, settings.topLeft, settings.cellSize);
    // Two cells each way are enough: a point three cells off has two whole cells between, at least
    // 1.41 times the minimum distance. One that is two cells off can be as near as 0.71 times.
    const Vec2i first = glm::max(cell - 2, 0);
    const Vec2i last = glm::min(cell + 2, Vec2i(settings.gridWidth, settings.gridHeight) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const auto& other = state.grid[y * settings.gridWidth + x];
            if (other && glm::distance(*other, point) < settings.minimumDistance) return true;
        }
    }
    return false;
}

// The point must be in the area and not crowded: its cell is written without a check, and a point
// already there would be lost from later crowding tests.
void Accept(Vec2 point, const Settings& settings, State& state) {
    const Vec2i cell = Denormalize(point, settings.topLeft, settings.cellSize);
    state.grid[cell.y * settings.gridWidth + cell.x] = point;
    state.activePoints.push_back(point);
    state.points.push_back(point);
}

void AddFirstPoint(const Settings& settings, State& state) {
    for (int draw = 0; draw < MAX_FIRST_POINT_DRAWS; ++draw) {
        const Vec2 share{MathUtil::Random(), MathUtil::Random()};
        const Vec2 point = settings.topLeft + share * settings.dimensions;
        // For a circle in its own square, a draw succeeds about 79 times in 100.
        if (IsInArea(point, settings)) return Accept(point, settings, state);
    }
    Accept(settings.center, settings, state);
}

/// A point between one and two times `minimumDistance` away.
Vec2 GenerateRandomAround(Vec2 center, float minimumDistance) {
    const float distance = minimumDistance + minimumDistance * MathUtil::Random();
    const float angle = 2 * std::numbers::pi_v<float> * MathUtil::Random();
    return center + distance * Vec2(std::sin(angle), std::cos(angle));
}

bool AddNextPoint(Vec2 point, const Settings& settings, State& state) {
    const Vec2 candidate = GenerateRandomAround(point, settings.minimumDistance);
    if (!IsInArea(candidate, settings) || IsCrowded(candidate, settings, state)) return false;
    Accept(candidate, settings, state);
    return true;
}

}  // namespace

std::vector<Vec2> SampleRectangle(Vec2 topLeft, Vec2 bottomRight, float minimumDistance,
                                  int pointsPerIteration) {
    return Sample(topLeft, bottomRight, 0, minimumDistance, pointsPerIteration);
}

std::vector<Vec2> SampleCircle(Vec2 center, float radius, float minimumDistance,
                               int pointsPerIteration) {
    // The square just encloses the circle, and the radius as rejection distance cuts off the
    // corners.
    return Sample(center - radius, center + radius, radius, minimumDistance, pointsPerIteration);
}

std::vector<Vec2> Sample(Vec2 topLeft, Vec2 bottomRight, float rejectionDistance,
                         float minimumDistance, int pointsPerIteration) {
    const Settings settings =
        MakeSettings(topLeft, bottomRight, rejectionDistance, minimumDistance);
    State state;
    state.grid.resize(std::size_t(settings.gridWidth) * settings.gridHeight);
    AddFirstPoint(settings, state);
    while (!state.activePoints.empty()) {
        const int index = MathUtil::Random(static_cast<int>(state.activePoints.size()));
        // A copy, because accepting a candidate appends to `activePoints` and may move its
        // storage.
        const Vec2 point = state.activePoints[index];
        bool grew = false;
        for (int attempt = 0; attempt < pointsPerIteration; ++attempt) {
            // `|=` still makes the call once `grew` is true, so every attempt is carried out.
            grew |= AddNextPoint(point, settings, state);
        }
        // New points are only appended, so `index` still names the point that was tried.
        if (!grew) state.activePoints.erase(state.activePoints.begin() + index);
    }
    // A member of a local is not moved on return by itself, so without this the list would be
    // copied.
    return std::move(state.points);
}

}  // namespace Tarvo::PoissonDiskSampler
