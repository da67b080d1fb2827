/*
 * Moves objects along paths in a simulated scene and checks where they are after a given time. The
 * default path has two legs of length 2 and movers are sent at speed 1, so seconds can be read as
 * distance travelled. The last tests turn to paths without length, paths emptied under way and
 * random curves.
 */
#include <optional>

#include "engine/base/random.h"
#include "engine/draw/renderers/line_renderer.h"
#include "scene/geometry/geom_util.h"
#include "scene/waypoints/bezier_approximation.h"
#include "scene/waypoints/path_renderers.h"
#include "scene/waypoints/physics_body_mover.h"
#include "scene/waypoints/waypoint_kinds.h"
#include "support/engine_test.h"

namespace Tarvo::Waypoints {
namespace {

// Ignores z and allows 0.05 units, because positions are sampled after whole frames.
MATCHER_P2(IsAt, x, y, "") {
    const Vec3 position = arg.transform().position();
    *result_listener << position.x << ", " << position.y;
    return glm::distance(Vec2(position), Vec2(x, y)) < 0.05F;
}

class WaypointsTest : public EngineTest {
protected:
    static Path& MakePath(const std::vector<Vec2>& points = {{0, 0}, {2, 0}, {2, 2}}) {
        auto& path = SceneObject::Create("Path").Add<Path>();
        for (const Vec2& point : points) {
            path.waypoints.emplace_back(path.object().AddChild("Waypoint", {point, 0}).transform());
        }
        return path;
    }

    template <class Mover = WaypointsMover>
    Mover& Send(Path& path, LoopType loopType) {
        auto& mover = SceneObject::Create("Mover").Add<Mover>();
        mover.loopType = loopType;
        mover.SetSpeed(1);
        // Attached before Go, so that an end reached at once is counted too.
        mover.onFinished().AddListener([this](WaypointsMover&) { ++finishes; });
        mover.Go(path);
        return mover;
    }

    // Counts the ends of all movers sent in one test, not of a single one.
    int finishes = 0;
};

TEST_F(WaypointsTest, APathGivesItsLinesAndThePointsOfALeg) {
    Path& path = MakePath();
    const Object& mover = SceneObject::Create("Mover");
    // A mover has no point on the path until StartNextPart has given it a leg.
    EXPECT_THROW(path.GetPoint(mover, 0), std::out_of_range);
    path.StartNextPart(mover, 0, 1, true);
    EXPECT_EQ(path.GetPoint(mover, 0.5F), Vec3(1, 0, 0));
    EXPECT_EQ(path.GetIndex(path.transform()), 0);
    EXPECT_EQ(path.GetPoints().size(), 3U);

    path.isCurved = true;
    path.SetHandle1(1, {3, 0, 0});
    // The handles mirror each other about the waypoint at x = 2, so 3 on one side puts the other
    // at 1.
    EXPECT_EQ(path.GetHandle2(1), Vec3(1, 0, 0));
    path.StartNextPart(mover, 0, 1, true);
    EXPECT_NEAR(path.GetPoint(mover, 1).x, 1.998, 1e-4);
    EXPECT_THROW(path.GetPoint(mover, 1.1F), std::out_of_range);
    EXPECT_NEAR(path.GetLength(mover, 1, 2, true), path.GetLength(mover, 2, 1, false), 1e-4);
    auto& line = path.object().Add<LineRenderer>();
    path.object().Add<PathRenderer>();
    // Two curved legs of 25 lines each share their joint, which gives 2 * 25 + 1 points. Closing
    // the path adds a third leg and makes it 76.
    EXPECT_EQ(line.points.size(), 51U);
    path.isClosed = true;
    EXPECT_EQ(path.GetPoints().size(), 76U);
    Path& lone = MakePath({{1, 1}});
    EXPECT_EQ(lone.GetPoints().size(), 1U);
    lone.isCurved = true;
    // A single open waypoint has no leg to curve; once closed, it has one leg back to itself, with
    // 26 points.
    EXPECT_TRUE(lone.GetPoints().empty());
    lone.isClosed = true;
    EXPECT_EQ(lone.GetPoints().size(), 26U);
    EXPECT_EQ(BezierApproximation::GetLines({}, {}, {}, {}, 0).size(), 2U);
}

TEST_F(WaypointsTest, RandomPointsLieInsideTheTurnedEllipse) {
    Path& path = MakePath();
    auto& area = path.waypoints[1]->object().Add<RandomWaypoint>();
    area.radiusX = 3;
    area.radiusY = 1;
    area.rotation = 90;
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec2 offset = path.CapturePosition(area, 1) - Vec3(2, 0, 0);
        // The quarter turn puts the radius of 3 along y. Dividing by (1, 3) maps the ellipse to a
        // unit circle, so a length above 1 would lie outside.
        widest = std::max(widest, glm::length(offset / Vec2(1, 3)));
    }
    // Accepts 0.939 to 1.001: no point outside, and at least one of the 200 near the edge.
    EXPECT_NEAR(widest, 0.97, 0.031);
    EXPECT_EQ(area.GetEllipsePoints().front(), area.GetEllipsePoints().at(25));
}

TEST_F(WaypointsTest, TheLoopTypeDecidesWhatHappensAtTheEnd) {
    Path& path = MakePath();
    auto& once = Send(path, LoopType::Once);
    auto& loop = Send(path, LoopType::Loop);
    auto& pingPong = Send(path, LoopType::PingPong);
    Ref<WaypointsMover> fleeting = Send(path, LoopType::Once);
    fleeting->destroyWhenFinished = true;
    std::optional<Vec3> finishedAt;
    once.onFinished().AddListener([&](WaypointsMover& sender) {
        // The -1 stands out if the mover still counts as running while its listeners are called.
        finishedAt = sender.isRunning() ? Vec3(-1) : sender.transform().position();
    });
    // The path is 4 long. After 5 seconds Loop has jumped to the start and gone 1 further, while
    // PingPong has come back 1 from the end. After 8.5 seconds PingPong has done 4 out, 4 back and
    // 0.5 of the next round.
    RunSeconds(3);
    EXPECT_THAT(once, IsAt(2, 1));
    RunSeconds(2);
    EXPECT_THAT(once, IsAt(2, 2));
    EXPECT_EQ(finishedAt, Vec3(2, 2, 0));
    // The exact end point holds while the listeners run; afterwards the position differs within
    // the tolerance of IsAt.
    EXPECT_NE(once.transform().position(), Vec3(2, 2, 0));
    EXPECT_THAT(loop, IsAt(1, 0));
    EXPECT_THAT(pingPong, IsAt(2, 1));
    RunSeconds(3.5);
    EXPECT_THAT(pingPong, IsAt(0.5, 0));
    // Only the two Once movers finish; the repeating ones raise no end event.
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(fleeting);
}

TEST_F(WaypointsTest, AClosedPathCanBeRunAgainFromItsListener) {
    Path& path = MakePath({{0, 0}, {1, 0}});
    path.isClosed = true;
    auto& mover = Send(path, LoopType::Once);
    // Out and back is 2 units, so the first end comes at 2 seconds and the second at 4. The
    // listener is gone after its first call, so no third round starts.
    mover.onFinished().AddOnce([](WaypointsMover& sender) { sender.Run(); });
    RunSeconds(2.5);
    EXPECT_THAT(mover, IsAt(0.5, 0));
    EXPECT_EQ(finishes, 1);
    RunSeconds(5);
    EXPECT_EQ(finishes, 2);
}

TEST_F(WaypointsTest, DelaysPausesAndSpeedChangesKeepTheProgress) {
    Path& path = MakePath();
    path.waypoints[1]->object().Add<DelayWaypoint>().duration = 1.5F;
    auto& mover = Send(path, LoopType::Once);
    RunSeconds(1);
    mover.Pause();
    RunSeconds(3);
    mover.Resume();
    mover.SetSpeed(0);
    RunSeconds(1);
    EXPECT_THAT(mover, IsAt(1, 0));
    mover.SetSpeed(2);
    // Half a second covers the remaining unit and the wait lasts 1.5 whatever the speed, so the
    // mover leaves after 2 seconds. The next 0.6 brings the total to 2.5: half a second at speed
    // 2, one unit up.
    RunSeconds(1.9);
    EXPECT_THAT(mover, IsAt(2, 0));
    RunSeconds(0.6);
    EXPECT_THAT(mover, IsAt(2, 1));
}

TEST_F(WaypointsTest, MoversTurnAndFlipIntoTheirMotion) {
    auto& facing = SceneObject::Create("Facing").Add<WaypointsMover>();
    facing.alignToDirection = true;
    facing.Go(MakePath());
    EXPECT_EQ(facing.direction(), Vec3(1, 0, 0));

    auto& mover = Send(MakePath(), LoopType::PingPong);
    mover.alignToDirection = mover.useFlipX = true;
    mover.rotationOffset = 10;
    // At 3 seconds the mover heads up, 90 degrees plus the offset of 10. At 5 it heads back down,
    // 270 plus 10, and at 7 it runs left along the first leg, where x is flipped.
    RunSeconds(3);
    EXPECT_NEAR(mover.transform().eulerAngles().z, 100, 0.1);
    RunSeconds(2);
    EXPECT_NEAR(mover.transform().eulerAngles().z, 280, 0.1);
    RunSeconds(2);
    EXPECT_EQ(mover.transform().localScale(), Vec3(-1, 1, 0));
}

TEST_F(WaypointsTest, ABodyIsSteeredAlongAndSleepsWhenPausedOrDone) {
    auto& mover = Send<PhysicsBodyMover>(MakePath(), LoopType::Once);
    mover.alignToDirection = true;
    // A full turn must leave the heading at 90 degrees.
    mover.rotationOffset = 360;
    RunSeconds(3);
    mover.Pause();
    RunSeconds(1);
    EXPECT_THAT(mover, IsAt(2, 1));
    EXPECT_NEAR(mover.transform().eulerAngles().z, 90, 1);
    mover.Resume();
    RunSeconds(4);
    EXPECT_THAT(mover, IsAt(2, 2));
    EXPECT_EQ(finishes, 1);
}

TEST_F(WaypointsTest, PathsWithoutLengthNeitherHangNorLoseTheMover) {
    for (const LoopType type : {LoopType::Once, LoopType::Loop, LoopType::PingPong}) {
        // The bits choose one or three waypoints on the same spot, open or closed, straight or
        // curved. Only the 8 runs with Once add to finishes.
        for (int variant = 0; variant < 8; ++variant) {
            Path& path = MakePath(std::vector<Vec2>(variant & 1 ? 3 : 1, {4, 5}));
            path.isClosed = variant & 2;
            path.isCurved = variant & 4;
            path.linesCount = 0;
            auto& mover = Send(path, type);
            RunFrames(2);
            EXPECT_THAT(mover, IsAt(4, 5));
            path.object().DestroyNow();
        }
    }
    EXPECT_EQ(finishes, 8);
    for (const LoopType type : {LoopType::Once, LoopType::Loop, LoopType::PingPong}) {
        Path& path = MakePath();
        path.waypoints[0]->object().Add<DelayWaypoint>().duration = 0.5F;
        auto& waiting = Send(path, type);
        // Emptied while the mover still waits at the first waypoint, so it must stop there instead
        // of looking up the next one.
        path.waypoints.clear();
        RunSeconds(1);
        EXPECT_THAT(waiting, IsAt(0, 0));
        EXPECT_FALSE(waiting.isRunning());
    }
    auto& lost = SceneObject::Create("Lost").Add<WaypointsMover>();
    lost.path = MakePath({});
    lost.Run();
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(WaypointsTest, AMoverStaysOnRandomPaths) {
    Random random(7);
    const auto somewhere = [&random] {
        return Vec2{random.Range(-3.F, 3.F), random.Range(-3.F, 3.F)};
    };
    // The three low bits of round cover the eight combinations, three times each.
    for (int round = 0; round < 24; ++round) {
        Path& path = MakePath({somewhere(), somewhere(), somewhere(), somewhere()});
        for (int i = 0; i < 4; ++i) path.SetHandle1(i, {somewhere(), 0});
        path.isClosed = round & 1;
        path.isCurved = round & 2;
        const std::vector<Vec3> line = path.GetPoints();
        auto& mover = Send(path, round & 4 ? LoopType::Loop : LoopType::PingPong);
        // At the top speeds one frame can pass several waypoints or turn-backs, and the mover must
        // still land on the line.
        mover.SetSpeed(random.Range(5.F, 400.F));
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const Vec2 at = mover.transform().position();
            float gap = INFINITY;
            for (std::size_t i = 1; i < line.size(); ++i) {
                const Vec2 nearest = GeomUtil::NearestOnSegment(line[i - 1], line[i], at);
                gap = std::min(gap, glm::distance(at, nearest));
            }
            ASSERT_LT(gap, 0.02F) << round;
        }
        mover.object().DestroyNow();
    }
}

}  // namespace
}  // namespace Tarvo::Waypoints
