/*
 * Runs a `ParticleBurstControl` with a particle system and a vacuum on one object, and checks how
 * many particles fly, when they arrive and that the burst finishes. `Play` records the reports
 * that the tests then compare.
 */
#include "board/effects/particle_burst_control.h"
#include "board/effects/particle_sound_emittor.h"
#include "board/effects/vacuum_particles.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

class ParticleBurstTest : public EngineTest {
protected:
    ParticleBurstTest() {
        // Nothing may be emitted before `Init` asks for it.
        burst.ps = object.Add<ParticleSystem>(ParticleSettings{.playAutomatically = false});
        burst.vp = object.Add<VacuumParticles>();
    }

    void Play(int amount) {
        // `arrived` keeps the last count reported, not a sum, while `finishes` counts calls and so
        // shows a second finish.
        burst.Init(
            amount, true, [this](int count) { arrived = count; }, {}, [this] { ++finishes; });
    }

    SceneObject& object = SceneObject::Create("Burst");
    ParticleBurstControl& burst = object.Add<ParticleBurstControl>();
    int arrived = 0;
    int finishes = 0;
};

TEST_F(ParticleBurstTest, TheCountGrowsSlowlyWithTheAmount) {
    // Above five the counts fit 5 plus a tenth of the amount, rounded half to even: 25 gives 5 + 2
    // and 35 gives 5 + 4.
    for (const auto& [amount, count] :
         {std::pair(3, 3), {5, 5}, {6, 6}, {25, 7}, {35, 9}, {100, 15}, {1000, 105}}) {
        burst.Init(amount, false);
        EXPECT_EQ(burst.amount(), count) << amount;
    }
}

TEST_F(ParticleBurstTest, ParticlesReachTheTargetAfterTheirFlightTime) {
    auto& sounds = object.Add<ParticleSoundEmittor>();
    sounds.birthSound = "SFX_get_coin";
    sounds.deathSound = "SFX_coin_tick";
    Play(0);
    RunFrames(118);
    EXPECT_EQ(arrived, 0);
    // An amount of 0 still sends five particles.
    ASSERT_EQ(burst.ps->particleCount(), 5);
    for (const Particle& particle : burst.ps->particles()) {
        EXPECT_LT(glm::length(particle.position), 0.4F);
    }
    RunFrames(20);
    EXPECT_EQ(arrived, 5);
    EXPECT_EQ(finishes, 1);
    // Five particles share one sound at birth and one at death.
    EXPECT_THAT(host.audio().played, testing::ElementsAre("SFX_get_coin", "SFX_coin_tick"));
}

TEST_F(ParticleBurstTest, ABurstBeyondTheLimitOrScatteredInDepthStillFinishes) {
    burst.vp->autoPlay = false;
    // An amount of 1000 asks for 105 particles, but only 12 fit. The finish must wait for those
    // emitted, not those asked for.
    burst.ps->settings.maxParticles = 12;
    burst.ps->settings.shape.thickness = 10;
    Play(1000);
    RunFrames(200);
    EXPECT_EQ(arrived, 12);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace Tarvo
