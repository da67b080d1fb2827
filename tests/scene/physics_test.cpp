/*
 * Checks sweeps and casts of flat shapes, explosion forces, trigger events and the shake detector,
 * mostly with distances that follow from simple sums. Place puts a shape of default size into the
 * scene, and time is then run in short stretches so that physics steps can take effect. Casts fill
 * a span given by the caller and return the number of hits, so entries past that number still hold
 * older results. Handlers capture local variables by reference and so must not be called after
 * their test.
 */
#include <array>

#include "engine/physics/body_2d.h"
#include "scene/physics/collider_2d_extension.h"
#include "scene/physics/collider_event_proxy.h"
#include "scene/physics/collider_extension.h"
#include "scene/physics/physics_body_extension.h"
#include "scene/physics/shake_detector.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using Collider2DExtension::Cast2D;
using PhysicsTest = EngineTest;

template <class Shape>
Shape& Place(Vec2 at, int layer = 0) {
    SceneObject& object = SceneObject::Create("Shape");
    object.layer = layer;
    // Layer and position are set before the shape is added, so it starts out in the right place.
    object.transform().SetPosition({at, 0});
    return object.Add<Shape>();
}

TEST(SweepTest, FindsTheFirstTouchOfEveryPairOfShapes) {
    const Shape2D point{{{0, 0}}};
    const Shape2D disc{{{0, 0}}, 1};
    const Shape2D square{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    const Shape2D wall{{{5, -9}, {5, 9}, {6, 9}, {6, -9}}};
    const Shape2D spike{{{4, 0}, {8, 1}, {8, -1}}};
    const Shape2D cup{{{3, 3}, {9, 3}, {9, -3}, {3, -3}, {3, -2}, {7, -2}, {7, 2}, {3, 2}}};
    const Shape2D crossbar{{{-5, -0.1F}, {-5, 0.1F}, {5, 0.1F}, {5, -0.1F}}};
    const Shape2D hall{{{-9, -9}, {-9, 9}, {9, 9}, {9, -9}}};
    // Each shape moves to the right. In the cup, the square fits between the arms and stops at the
    // inner wall, 7 - 1 = 6, where a filled outline would stop it at 2. For circles with radii 1
    // and 4 and a height difference of 3, the centers meet at 4 apart sideways: 9 - 4 = 5. The
    // crossbar has no corner inside the square, and the hall encloses the disc without touching
    // its outline, yet both count as overlap at distance 0.
    const struct {
        Shape2D moving, target;
        float distance;
    } CASES[] = {{point, wall, 5},
                 {disc, wall, 4},
                 {square, wall, 4},
                 {square, spike, 3},
                 {disc, spike, 3},
                 {square, cup, 6},
                 {square, {{{5, 0}}, 2}, 2},
                 {disc, {{{9, 3}}, 4}, 5},
                 {square, crossbar, 0},
                 {disc, hall, 0},
                 {hall, disc, 0}};
    for (const auto& [moving, target, distance] : CASES) {
        const auto touch = Sweep(moving, {1, 0}, target);
        ASSERT_TRUE(touch) << distance;
        EXPECT_NEAR(touch->distance, distance, 1e-4);
    }
    EXPECT_EQ(Sweep(disc, {1, 0}, wall)->point, Vec2(5, 0));
    // Edge meets tip here, and the normal points against the movement.
    EXPECT_EQ(Sweep(square, {1, 0}, spike)->normal, Vec2(-1, 0));
    EXPECT_FALSE(Sweep(square, {-1, 0}, wall));
    EXPECT_FALSE(Sweep(disc, {0, 1}, spike));
    // Without a direction there is no sweep, and therefore no touch.
    EXPECT_FALSE(Sweep(disc, {0, 0}, wall));
}

TEST_F(PhysicsTest, ShapeCastsSkipTheirOwnBodyAndOtherLayersAndFitTheirResults) {
    auto& origin = Place<BoxCollider2D>({0, 0});
    origin.object().Add<Body2D>();
    // Belongs to the body above it, so the cast must skip it although it lies straight in the way.
    origin.object().AddChild("Limb", {0, 1, 0}).Add<CircleCollider2D>();
    auto& far = Place<CircleCollider2D>({0, 9}, 1);
    Place<BoxCollider2D>({0, 6}, 2);
    // Shifted so that a ray from the middle would pass it, while the full width of the moving box
    // still meets it.
    auto& near = Place<BoxCollider2D>({0.9F, 3}, 1);

    std::array<Hit2D, 16> hits;
    EXPECT_EQ(Cast2D(origin, hits), 3);
    EXPECT_EQ(Cast2D(origin, hits, 4), 1);
    EXPECT_EQ(Cast2D(origin, Vec2(1, 0), hits), 0);
    // The mask 0b10 lets through layer 1 only, which leaves out the box at 6. The hits come sorted
    // by distance.
    ASSERT_EQ(Cast2D(origin, hits, INFINITY, 0b10), 2);
    EXPECT_EQ(hits[0].collider.get(), &near);
    EXPECT_EQ(hits[1].collider.get(), &far);
    // Three shapes are in reach, but the span has room for two, and the count says how many were
    // written.
    EXPECT_EQ(Cast2D(origin, std::span(hits).first(2)), 2);
    for (int i = 0; i < 20; ++i) Place<CircleCollider2D>({0, 20 + i});
    std::array<Hit2D, 32> roomy;
    // 23 shapes are in the way and there is room for 32, but one cast gives no more than 16.
    EXPECT_EQ(Cast2D(origin, roomy), 16);
}

TEST_F(PhysicsTest, ARayGivesItsNearestHitOnTheLayersOrLeavesTheResultsAlone) {
    const Transform& origin = SceneObject::Create("Eye").transform();
    Place<BoxCollider2D>({0, 2}, 2);
    auto& wanted = Place<CircleCollider2D>({0, 5}, 1);
    wanted.transform().SetLocalScale(2);
    std::array<Hit2D, 2> hits;
    EXPECT_EQ(Cast2D(origin, hits), 1);
    // The direction need not have length 1; its length of 7 does not change the measured distance.
    EXPECT_EQ(Cast2D(origin, Vec2(0, 7), hits, INFINITY, 0b10), 1);
    EXPECT_EQ(Cast2D(origin, Vec2(1, 0), hits), 0);
    EXPECT_EQ(Cast2D(origin, std::span<Hit2D>()), 0);
    // The two casts without a hit have left the earlier result in place.
    EXPECT_EQ(hits[0].collider.get(), &wanted);
    // The scale of 2 makes the radius 1, so the circle begins at 5 - 1 = 4.
    EXPECT_FLOAT_EQ(hits[0].distance, 4);
    // Layer numbers wrap at 32, so 33 counts as layer 1.
    EXPECT_TRUE(LayerExtension::Contains(0b10, 33));
}

TEST_F(PhysicsTest, ExplosionsPushInsideTheirRadiusAndPullBeyondIt) {
    // The force is 100 * (1 - distance / radius): 50 at half the radius and -100 at twice the
    // radius, which pulls the body back. At the very center the uplift gives the direction and
    // acts as a distance of 0.25, hence 75 upward.
    const struct {
        Vec2 at;
        std::optional<float> uplift;
        Vec2 force;
    } CASES[] = {{{0.5F, 0}, {}, {50, 0}}, {{2, 0}, {}, {-100, 0}}, {{0, 0}, 0.25F, {0, 75}}};
    for (const auto& [at, uplift, force] : CASES) {
        auto& body = Place<Body2D>(at);
        PhysicsBodyExtension::AddExplosionForce(body, 100, Vec3(0), 1, uplift);
        RunSeconds(0.1);
        // The velocity is that of a single step of 0.02 seconds although several have run, so the
        // force must act only once.
        EXPECT_LT(glm::distance(body.velocity, force * 0.02F), 1e-4);
        EXPECT_GT(glm::dot(Vec2(body.transform().position()) - at, force), 0);
    }
}

TEST_F(PhysicsTest, BothSidesOfATriggerContactHearOfItOnce) {
    std::string heard;
    const auto listen = [&heard](Collider& collider) {
        auto& proxy = collider.object().Add<ColliderEventProxy>();
        proxy.onTriggerEnter.Add({&proxy, [&heard] { heard += '+'; }});
        proxy.onTriggerExit.Add({&proxy, [&heard] { heard += '-'; }});
    };
    const auto step = [&] {
        RunSeconds(0.1);
        // Returns what was heard and empties the record for the next step.
        return std::exchange(heard, "");
    };
    auto& zone = Place<BoxCollider>({0, 0});
    auto& box = Place<BoxCollider>({1.1F, 0});
    zone.isTrigger = box.isTrigger = true;
    listen(zone);
    listen(box);
    EXPECT_EQ(step(), "");
    // Turned by 45 degrees, the box reaches 0.707 instead of 0.5 toward the zone. Together with
    // 0.5 this is 1.207, more than the 1.1 between the centers.
    box.transform().SetEulerAngles({0, 0, 45});
    EXPECT_EQ(step(), "++");
    ColliderExtension::AddCenter(box, {0, 0, 3});
    EXPECT_EQ(step(), "--");

    // The nearest corner of the zone is at (0.5, 0.5), about 0.57 away and so outside the radius
    // of 0.5. Lowering the center to 0.4 brings it within 0.4 of the side.
    auto& ball = Place<SphereCollider>({0.9F, 0.9F});
    EXPECT_EQ(step(), "");
    ColliderExtension::SetCenterY(ball, -0.5F);
    // The ball has no proxy, so only the zone reports.
    EXPECT_EQ(step(), "+");
    // The zone must hear of the end of the contact even though its partner no longer exists.
    ball.object().DestroyNow();
    EXPECT_EQ(step(), "-");
}

TEST_F(PhysicsTest, AShakeFiresOncePerQuietTimeAndHandlersEndWithTheDetector) {
    int shakes = 0;
    ShakeDetector& detector = ShakeDetector::instance();
    ShakeDetector::onShakeDetected.Add({&detector, [&shakes] { ++shakes; }});
    RunSeconds(1);
    EXPECT_EQ(shakes, 0);
    // Two seconds of constant shaking, at 60 frames a second, count as two shakes and not as one
    // for every change of direction.
    for (int frame = 0; frame < 120; ++frame) {
        host.device().accelerometer.x = frame % 2 == 0 ? 3 : -3;
        RunFrames();
    }
    EXPECT_EQ(shakes, 2);
    EXPECT_THAT(detector.ToString(), testing::StartsWith("[ShakeDetector]\n  lowPassValue=("));
    ShakeDetector::onShakeDetected.Add({&SceneObject::Create("Other"), [] {}});
    // The event is static and outlives the detector. Destroying the detector empties it, including
    // the handler of another owner, so the handler that refers to the local counter goes too.
    detector.object().DestroyNow();
    EXPECT_TRUE(ShakeDetector::onShakeDetected.empty());
}

}  // namespace
}  // namespace Tarvo
