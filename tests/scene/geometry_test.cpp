/*
 * Checks the scene math against figures that can be worked out by hand: sines from a table, easing
 * curves, segments, triangles and planes, 3x3 matrices, Poisson sampling and random ranges.
 * Several tests walk a table of cases whose last element is the expected result. Tests that need
 * no engine state are plain ones, while matrices and sampling run on EngineTest under an alias
 * that gives each its own suite name. Two tests change shared state near their end, the current
 * culture and the global random generator, so steps added after those lines run under the changed
 * state.
 */
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "core/text/globalization.h"
#include "scene/geometry/bounds_extension.h"
#include "scene/geometry/circle_data.h"
#include "scene/geometry/collision_util.h"
#include "scene/geometry/geom_util.h"
#include "scene/geometry/plane_extension.h"
#include "scene/geometry/poisson_disk_sampler.h"
#include "scene/math/easing_util.h"
#include "scene/math/matrix3x3.h"
#include "scene/math/sin_lookup.h"
#include "scene/math/value_ranges.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

TEST(SinLookup, ReadsTheNearestCutEntryForAnyAngle) {
    using namespace SinLookup;
    EXPECT_EQ(Sin(90), 1);
    // Table values are cut after six decimals, so the sine of 30 degrees reads 0.499999 rather
    // than 0.5.
    EXPECT_EQ(Sin(-30), -0.499999f);
    // Entries lie 0.01 degrees apart and the nearest one is read: 45.004 falls back to 45.00,
    // while 45.005 already goes up to 45.01, whose sine is about 0.70722.
    EXPECT_EQ(Sin(45.004f), 0.707106f);
    EXPECT_GT(Sin(45.005f), 0.7072f);
    EXPECT_TRUE(std::isinf(Tan(90.004f)));
    // Runs from -2000 to 2000 degrees in steps of 7.3, so angles must be wrapped over several
    // turns in both directions. Reading the nearest entry is off by at most 0.005 degrees, about
    // 0.00009 radians, which stays within the tolerance of 0.0002.
    for (int tenths = -20000; tenths < 20000; tenths += 73) {
        const float degrees = float(tenths) / 10;
        EXPECT_NEAR(Sin(degrees), std::sin(glm::radians(degrees)), 0.0002) << degrees;
        EXPECT_NEAR(Cos(degrees), std::cos(glm::radians(degrees)), 0.0002) << degrees;
    }
    // An angle that is not finite must come out as NaN instead of being turned into a table index.
    EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(Cos(-std::numeric_limits<float>::infinity())));
}

TEST(Easing, CurvesGiveTheirKnownValues) {
    using namespace EasingUtil;
    // The curves take time, start, change and duration: QuadIn(0.5, 10, 20, 1) is 10 + 20 * 0.25 =
    // 15. Time is not clamped in QuadIn, so time 4 of 2 gives 2 * 2 = 4. SpringLerp works in steps
    // of a millisecond: strength 100 closes a tenth of the gap ten times in 0.01 seconds, 10 + 10
    // * (1 - 0.9^10) = 16.513216. The Bezier functions take both end points before the control
    // points, hence 0.25 * 4 + 0.25 * 8 + 0.5 * 20 = 13.
    const std::pair<float, float> cases[] = {
        {QuadIn(0.5f, 10, 20, 1), 15},
        {QuadIn(4, 0, 1, 2), 4},
        {QuadOutIn(0.25f, 0, 1, 1), 0.375f},
        {CubicOutIn(0.75f, 0, 1, 1), 0.5625f},
        {ExpoIn(0, 0, 1024, 1), 1},
        {ExpoOut(1, 0, 1024, 1), 1023},
        {SineIn(0, 0, 1, 1), 0},
        {SineOut(1, 0, 1, 1), 1},
        {BackInOut(0.25f, 0, 1, 1), -0.0996818f},
        {BounceOut(0.5f, 0, 1, 1), 0.765625f},
        {ElasticOut(0.15f, 0, 1, 1), 1.353553f},
        {ElasticOut(2, 0, 1, 2), 1},
        {ElasticInOut(0.725f, 0, 1, 1), 0.977903f},
        {Punch(0, 5, 2, 1), 1},
        {Punch(0.075f, 5, 2, 1), 2.189207f},
        {SpringLerp(1000, 0.0005f), 0},
        {SpringLerp(1000, 0.0015f), 1},
        {SpringLerp(10, 20, 100, 0.01f), 16.513216f},
        {Bezier2(Vec3(4), Vec3(8), Vec3(20), 0.5f).x, 13},
        {Bezier3(Vec3(0), Vec3(64), Vec3(128), Vec3(192), 0.25f).x, 82},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(cases[i].first, cases[i].second, 1e-5) << "case " << i;
    }
}

TEST(Geometry, SegmentsMeetAlsoWhenParallelOrWithoutLength) {
    struct Case {
        Vec2 a1, a2, b1, b2;
        std::optional<Vec2> point;
    };
    // Segments on one line give the middle of their common stretch: 0 to 2 and 3 to 1 share 1 to
    // 2, hence 1.5. A segment without length acts as a point, which meets the other segment only
    // if it lies on it.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, Vec2(1, 0)},
        {{0, 0}, {2, 0}, {3, -1}, {3, 1}, std::nullopt},
        {{0, 0}, {2, 0}, {3, 0}, {1, 0}, Vec2(1.5, 0)},
        {{0, 0}, {2, 0}, {3, 0}, {4, 0}, std::nullopt},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, std::nullopt},
        {{1, 0}, {1, 0}, {0, 0}, {2, 0}, Vec2(1, 0)},
        {{1, 1}, {1, 1}, {0, 0}, {2, 0}, std::nullopt},
        {{0, 0}, {2, 0}, {1, 0}, {1, 0}, Vec2(1, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeomUtil::IntersectLineSegments2D(c.a1, c.a2, c.b1, c.b2), c.point) << &c - cases;
    }
}

TEST(Geometry, EdgesAreInsideATriangleButTouchingIsNoHit) {
    const Vec2 a{0, 0}, b{4, 0}, c{0, 4};
    for (const Vec2& inside : {a, b, c, Vec2(2, 2), Vec2(2, 0), Vec2(0, 2), Vec2(1, 1)}) {
        EXPECT_TRUE(GeomUtil::PointInTriangle2D(inside, a, b, c));
        // The same corners in the other order, since the result must not depend on the winding.
        EXPECT_TRUE(GeomUtil::PointInTriangle2D(inside, a, c, b));
    }
    EXPECT_FALSE(GeomUtil::PointInTriangle2D({3, 3}, a, c, b));
    // Two equal corners leave a triangle without area; a point on its line but beyond its ends
    // must still be outside.
    EXPECT_FALSE(GeomUtil::PointInTriangle2D({9, 0}, a, b, b));

    using namespace CollisionUtil;
    // The centers are 2 apart and the radii add up to 2, so the circles just touch, which is no
    // hit.
    EXPECT_FALSE(IsHitCircleCircle(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(IsHitLineCircle({0, 0}, {10, 0}, {5, 0.5}, 1));
    // The line ends at 10. The circle reaches from 11 to 13, so it would be hit only if the line
    // went on beyond its end.
    EXPECT_FALSE(IsHitLineCircle({0, 0}, {10, 0}, {12, 0}, 1));
    EXPECT_TRUE(IsHitLineCircle({5, 0}, {5, 0}, {5, 0.5}, 1));
    // The third number is the expected quadrant. Each half axis belongs to the quadrant that
    // begins there counterclockwise, and a deviation of 1e-9 still counts as lying on the axis. No
    // direction at all gives 1.
    const Vec3 directions[] = {{0, 0, 1},  {1, 0, 1},  {0, 1, 2},      {-1, 1, 2},   {-1, 0, 3},
                               {0, -1, 4}, {1, -1, 4}, {1, -1e-9F, 1}, {1e-9F, 1, 2}};
    for (const Vec3& d : directions) EXPECT_EQ(GetQuadrant(0, 0, d.x, d.y), d.z);
}

TEST(Geometry, RaysMeetPlanesOnlyAhead) {
    using namespace PlaneExtension;
    // The second value is added to the dot product of normal and point, so -2 puts the plane at y
    // = 2.
    const Plane floor{{0, 1, 0}, -2};
    EXPECT_EQ(RayIntersectionPoint(floor, {{1, 5, 0}, {0, -1, 0}}), Vec3(1, 2, 0));
    EXPECT_FALSE(RayIntersectionPoint(floor, {{1, 5, 0}, {0, 1, 0}}));
    EXPECT_FALSE(RayIntersectionPoint(floor, {{1, 5, 0}, {1, 0, 0}}));
    // Takes out the part along the normal. The normal need not have length 1, and one of length 0
    // leaves the vector as it is.
    EXPECT_EQ(Flattened({1, 2, 3}, {0, 2, 0}), Vec3(1, 0, 3));
    EXPECT_EQ(Flattened({1, 2, 3}, {0, 0, 0}), Vec3(1, 2, 3));
    // Bottom is the greater y here, 4 and not 0, as in coordinates that grow downward.
    EXPECT_EQ(BoundsExtension::Bottom(Bounds::FromCorners({0, 0, 0}, {2, 4, 0})), 4);
}

using Matrices = EngineTest;

TEST_F(Matrices, ApplyTheirLeftOperandFirstAndInvert) {
    using M = Matrix3x3;
    const auto expectNear = [](Vec2 a, Vec2 b) { EXPECT_LT(glm::distance(a, b), 0.001f); };
    expectNear(M::CreateRotation(90) * Vec2(1, 0), {0, 1});

    std::mt19937 generator(1);
    // The fixed seed repeats the same run. No draw is below 0.5, so the determinant, the product
    // of both scales, is at least 0.25 and the matrices can be inverted.
    const auto draw = [&] { return std::uniform_real_distribution<float>(0.5f, 9)(generator); };
    for (int i = 0; i < 200; ++i) {
        const Vec2 move{draw(), -draw()}, scale{draw(), draw()}, point{draw(), draw()};
        const float angle = draw() * 40;
        const M m = M::CreateTRS(move, angle, scale);
        // The product scales first, then turns and moves last, in the order in which it is
        // written. Swapping the factors would also scale and turn the movement.
        expectNear(
            M::CreateScale(scale) * M::CreateRotation(angle) * M::CreateTranslation(move) * point,
            m * point);
        expectNear(m * m.Invert() * point, point);
    }
    EXPECT_THROW(M::CreateScale({0, 1}).Invert(), std::domain_error);
    // Multiplying infinity by a zero would give NaN, so the other elements must stay plain zeros
    // beside an infinite scale.
    const M stretched = M::CreateScale({INFINITY, 1});
    EXPECT_EQ(stretched, (M{INFINITY, 0, 0, 0, 1, 0, 0, 0, 1}));
    // Negative zero equals zero in a comparison, so the sign has to be asked for separately.
    EXPECT_FALSE(std::signbit(stretched.m01));
    EXPECT_FALSE(std::signbit(M::CreateTranslation({2, 3}).m01));
    EXPECT_EQ(M::identity().ToString(),
              "[Matrix3x3: det=1 m00=1, m01=0, m02=0, m10=0, m11=1, m12=0, m20=0, m21=0, m22=1]");
    // ToString follows the current culture, and the German one writes a decimal comma: 1,5.
    GlobalizationUtil::cultures().currentCulture = Culture::FromName("de_DE");
    EXPECT_EQ(M::CreateScale({1.5F, 1}).ToString(),
              "[Matrix3x3: det=1,5 m00=1,5, m01=0, m02=0, m10=0, m11=1, m12=0, m20=0, m21=0, "
              "m22=1]");
}

using Sampling = EngineTest;

TEST_F(Sampling, PoissonPointsFillTheAreaAndKeepTheirDistance) {
    const Vec2 center{-3, 7};
    const auto disc = PoissonDiskSampler::SampleCircle(center, 5, 1);
    const auto square = PoissonDiskSampler::SampleRectangle({0, 0}, {10, 10}, 1);
    for (const Vec2& point : disc) EXPECT_LE(glm::distance(point, center), 5);
    for (const Vec2& point : square) EXPECT_EQ(glm::clamp(point, 0.0f, 10.0f), point);
    for (const auto& points : {disc, square}) {
        EXPECT_GT(points.size(), 40u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Compares each pair once, in both sets.
            for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 1);
        }
    }
    // The diagonal of the square is about 14.1, so no second point can be 15 away from the first.
    EXPECT_EQ(PoissonDiskSampler::SampleRectangle({0, 0}, {10, 10}, 15).size(), 1u);
    EXPECT_EQ(PoissonDiskSampler::Sample({0, 0}, {10, 10}, 1e-6f, 1, 30).size(), 1u);
    // A distance of 1e-9 is positive but is refused as well, just like zero and negative ones.
    for (const float distance : {0.0f, -1.0f, 1e-9f}) {
        EXPECT_THROW(PoissonDiskSampler::SampleCircle(center, 5, distance), std::invalid_argument);
    }
}

TEST_F(Sampling, RangesDrawAnewOnEveryRead) {
    const FloatRange range{1, 2};
    EXPECT_NE(float(range), float(range));
    // The upper bound of an integer range is excluded, so this one can yield nothing but 3.
    for (int i = 0; i < 20; ++i) EXPECT_EQ((IntRange{3, 4}.Get()), 3);

    // From this seed the first draw is the highest that there is.
    Random::Global() = Random(3747935);
    // Unlike the integer range, a float range can reach its upper bound.
    EXPECT_EQ(float(FloatRange{0, 1}), 1);
}

}  // namespace
}  // namespace Tarvo
