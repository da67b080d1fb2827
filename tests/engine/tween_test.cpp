/*
 * Checks easing functions and curves by value, and tweens by running frames on a scene object. The
 * tween tests share one object and a string of calls, to which the callbacks made by Note add
 * their text, so one comparison shows both which callbacks ran and in what order. The frame counts
 * rest on 60 frames a second: 30 frames are half a second.
 */
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/tween/curve.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

TEST(EaseTest, CurvesHaveTheirKnownValuesAndExactEnds) {
    // The values can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo at
    // 0.9 is 2 to the power of -1. Step stays at 0 until progress reaches 1.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3F, 0.3F},         {Ease::InSine, 0.5F, 0.29289F},
        {Ease::OutQuad, 0.5F, 0.75F},       {Ease::InOutCubic, 0.75F, 0.9375F},
        {Ease::InExpo, 0.9F, 0.5F},         {Ease::OutCirc, 0.2F, 0.6F},
        {Ease::OutElastic, 0.15F, 1.3536F}, {Ease::OutBack, 0.5F, 1.0877F},
        {Ease::OutBounce, 0.5F, 0.765625F}, {Ease::Step, 0.99F, 0}};
    for (const auto& [ease, progress, share] : cases) {
        EXPECT_NEAR(Eased(ease, progress), share, 1e-4) << int(ease);
        // The ends are compared exactly, since a tween has to land on its target without a
        // rounding error; progress below 0 counts as 0.
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST(EaseTest, CurveSortsItsKeysAndRestsOutsideThem) {
    // Keys are time, value and the ease that leads up to them. Halfway from 1 to 2, InQuad gives
    // 10 + 20 * 0.25 = 15. Of two keys at the same time the one given last holds from there on, so
    // the value jumps from 30 to 50.
    const Curve<float> curve{{2, 30, Ease::InQuad}, {1, 10}, {2, 50}};
    EXPECT_EQ(curve.At(0), 10);
    EXPECT_EQ(curve.At(1.5F), 15);
    EXPECT_EQ(curve.At(2), 50);
}

class TweenTest : public EngineTest {
protected:
    // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
    Action Note(std::string text) {
        return [this, text = std::move(text)] { calls += text; };
    }

    SceneObject& object = SceneObject::Create("unit");
    // Must stay below object, from which it is initialized.
    Transform& transform = object.transform();
    std::string calls;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndWritesOnlyItsAxis) {
    const Tween tween = Tweens::LocalMoveY(transform, 6, 1).SetDelay(0.5F).OnComplete(Note("done"));
    RunFrames(20);
    // Frame 20 is still within the delay of 30 frames, so the tween starts from this 2 and not
    // from the 0 it was created at. After 60 frames it is halfway: 2 + (6 - 2) * 0.5 = 4.
    transform.SetLocalPosition({0, 2, 0});
    RunFrames(39);
    // The tween overwrites y in the next frame but must leave the 7 in x alone.
    transform.SetLocalPosition({7, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(transform.localPosition().y, 4, 1e-4);
    EXPECT_NEAR(tween.elapsed(), 1, 1e-4);
    RunFrames(30);
    EXPECT_EQ(transform.localPosition(), Vec3(7, 6, 0));
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, JumpingAheadInASequenceLosesNoCallback) {
    const Tween motion = Tweens::Sequence(object)
                             .Append(Tweens::Scale(transform, 2, 1).OnComplete(Note("grown ")))
                             .Append(Tweens::LocalMoveY(transform, 10, 5))
                             .Join(Tweens::LocalMoveX(transform, 4, 2))
                             .Insert(0.5F, Tweens::DelayedCall(0, Note("early ")))
                             .OnComplete(Note("done"));
    // Scale takes the first second, then both moves begin together and the longer one ends at 1 +
    // 5 = 6. Two seconds in, y is at 10 * 1/5 and x at 4 * 1/2.
    EXPECT_EQ(motion.duration(), 6);
    motion.JumpAhead(2);
    EXPECT_EQ(transform.localPosition(), Vec3(2, 2, 0));
    // Two callbacks have been passed by now, but a jump does not run them itself; they follow in
    // the next frames, here in the order the parts were added and not by their times.
    EXPECT_EQ(calls, "");
    motion.JumpAhead(100);
    RunFrames(2);
    EXPECT_EQ(transform.localPosition(), Vec3(4, 10, 0));
    EXPECT_EQ(calls, "grown early done");
}

TEST_F(TweenTest, PauseAllHoldsOnlyTheTweensThatExist) {
    Tweens::DelayedCall(0.1F, Note("old "));
    const Tween kept = Tweens::DelayedCall(0.1F, Note("kept "));
    // A tween's own pause is kept apart from PauseAll, so ResumeAll does not lift it.
    kept.Pause();
    Tweens::PauseAll();
    Tweens::DelayedCall(0.1F, Note("new "));
    RunSeconds(1);
    Tweens::ResumeAll();
    RunSeconds(1);
    EXPECT_EQ(calls, "new old ");
    kept.Resume();
    RunSeconds(1);
    EXPECT_EQ(calls, "new old kept ");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    float value = 0;
    Tweens::Float(2, 4, 1, [&](float now) { value = now; }).IgnoreTimeScale();
    Tweens::DelayedCall(0.1F, Note("scaled"));
    RunFrames(30);
    Time::SetScale(1);
    EXPECT_NEAR(value, 3, 1e-4);
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, KilledTweensAndThoseOfADestroyedTargetNeverComplete) {
    Tween own = Tweens::LocalMoveX(transform, 1, 0).OnComplete(Note("killed "));
    own.OnUpdate([&] { own.Kill(); });
    // This tween is older than the two below, so the object is gone before their turn comes in the
    // same frame.
    Tweens::Scale(transform, 2, 0).OnComplete([&] { object.DestroyNow(); });
    Tweens::Sequence(object).Append(Tweens::DelayedCall(0, Note("part ")));
    Tweens::MoveY(transform, 1, 0).OnComplete(Note("orphan "));
    RunFrames(2);

    // These reuse the pooled states, which an old handle must not reach.
    for (int i = 0; i < 5; ++i) Tweens::DelayedCall(0, Note("+"));
    own.Kill();
    // Runs as a callback in the middle of an update, and has to stop the younger tween that is due
    // in that same frame.
    Tweens::DelayedCall(0, &Tweens::KillAll);
    Tweens::DelayedCall(0, Note("late"));
    RunFrames(2);
    EXPECT_EQ(calls, "+++++");
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthEndsAtRestAndLeavesTheGameDrawsAlone) {
    // A copy of the global generator. If shaking drew from the global one, the two would no longer
    // agree at the end.
    Random expected = Random::Global();
    transform.SetLocalPosition({5, 5, 0});
    Tweens::Shake(transform, 0.3F, {.strength = {1, 1, 0}, .vibrato = 42, .randomness = 70});
    float widest = 0;
    for (int frame = 0; frame < 18; ++frame) {
        RunFrames();
        widest = std::max(widest, glm::distance(transform.localPosition(), Vec3(5, 5, 0)));
    }
    EXPECT_GT(widest, 0.4);
    // The strength limits the distance as a whole; a limit for each axis alone would allow about
    // 1.41.
    EXPECT_LE(widest, 1.001);
    EXPECT_EQ(transform.localPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(Random::Global().Next(), expected.Next());
}

}  // namespace
}  // namespace Tarvo
