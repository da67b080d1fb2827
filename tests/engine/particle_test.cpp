/*
 * Runs a particle system frame by frame, 60 to the second, and checks its count, movement and
 * look. Each test fills in the settings, which the fixture holds by reference, before the first
 * frame.
 */
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

class ParticleTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("sparks");
    ParticleSystem& system = object.Add<ParticleSystem>();
    ParticleSettings& settings = system.settings;
};

TEST_F(ParticleTest, EmitsBurstsAndRateWithinItsLimitAndThenEnds) {
    // A copy taken before the run: if the system drew from the global generator, the two would
    // differ at the end.
    Random expected = Random::Global();
    settings.bursts = {{0, 5}, {0.75F, 100}};
    settings.rate = 10;
    settings.maxParticles = 20;
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 5);
    // 33 frames are 0.55 seconds, so the rate has added 5 to the first burst.
    RunFrames(32);
    EXPECT_EQ(system.particleCount(), 10);
    RunFrames(20);
    EXPECT_EQ(system.particleCount(), 20);
    RunSeconds(1.2);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(Random::Global().Next(), expected.Next());
}

TEST_F(ParticleTest, EachActivationStartsAfresh) {
    settings.bursts = {{0, 3}};
    RunFrames(5);
    object.SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    object.SetActive(true);
    RunFrames(5);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleTest, ParticlesFlyAndCanBeSteeredAndEnded) {
    settings.bursts = {{0, 2}};
    settings.shape = {.kind = ParticleShape::Kind::Ring, .position = {0, 0, 10}, .radius = 1};
    settings.direction = 0;
    settings.speed = 2;
    settings.gravity = 8;
    RunFrames(1);
    system.particles()[0].remainingLifetime = 0;
    system.particles()[1].velocity.z = -4;
    RunFrames(30);
    ASSERT_EQ(system.particleCount(), 1);
    // Half a second from (1, 0, 10): x gains 2 * 0.5, y loses 8 * 0.25 / 2, z loses 4 * 0.5.
    EXPECT_LT(glm::distance(system.particles()[0].position, Vec3(2, -1, 8)), 0.05);
}

TEST_F(ParticleTest, WorldParticlesAreDrawnWhereTheyWereBornWithTheLookOfTheirAge) {
    Camera* camera = &SceneObject::Create("camera").Add<Camera>();
    camera->orthographicSize = 10;
    settings.space = ParticleSettings::Space::World;
    settings.bursts = {{0, 1}};
    settings.colors = {Color::Hex(0xFF0000)};
    settings.size = 4;
    settings.sizeOverLife = {{0, 1}, {1, 3}};
    settings.alphaOverLife = {{0, 1}, {1, 0}};
    object.transform().SetLocalPosition({5, 0, 0});
    RunFrames(1);
    object.transform().SetLocalPosition({-5, 0, 0});
    RunFrames(30);

    const Image picture = Drawing::Capture({&camera, 1}, {20, 20});
    // One unit is one pixel here, and x = 0 lies at pixel 10. At half its life the particle is 4 *
    // 2 wide around its birthplace 5, so it covers pixels 11 to 18 at half alpha.
    EXPECT_NEAR(picture.At(11, 10).r, 128, 2);
    EXPECT_EQ(picture.At(11, 10).g, 0);
    EXPECT_EQ(picture.At(10, 10).r, 0);
}

}  // namespace
}  // namespace Tarvo
