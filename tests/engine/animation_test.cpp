/*
 * Plays keyframed clips on a small tree of objects and checks poses, events and blending after a
 * known number of frames. The fixture puts the player and an event listener on a root object, and
 * the clips move its child "body" by path. Most expected values follow from one clip that slides
 * the child along x at constant speed, so the position also tells the clip's time. The last test
 * drives the same kind of clips through a state machine.
 */
#include "engine/animation/animation.h"

#include <functional>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

// Collects the names of events in the order in which they arrive, so that a test can compare one
// string.
struct EventLog : Component, IAnimationEvents {
    void OnAnimationEvent(const std::string& eventName, const AnimationClip&) override {
        heard += eventName;
        if (then) then();
    }

    std::string heard;
    // Runs after the name has been recorded, inside the player's own call, so it sees the player's
    // state at that moment. May be empty.
    std::function<void()> then;
};

// Goes from 0 to `to` in one second; with the default, x is ten times the clip's time.
AnimationClip Slide(const std::string& name, WrapMode mode, float to = 10) {
    return AnimationClip(name, mode).MoveX("body", {{0, 0}, {1, to}});
}

class AnimationTest : public EngineTest {
protected:
    float x() const { return body.transform().localPosition().x; }

    // Members are initialised in this order, and the later ones need the root.
    SceneObject& root = SceneObject::Create("root");
    SceneObject& body = root.AddChild("body");
    Animation& anim = root.Add<Animation>();
    EventLog& events = root.Add<EventLog>();
};

TEST_F(AnimationTest, WrapModesDecidePoseEventsAndEnds) {
    struct Case {
        WrapMode mode;
        float speed;
        float x;
        bool isPlaying;
        std::string heard;
    };
    // "|" follows an event that is heard once the clip has stopped.
    const Case cases[] = {{WrapMode::Once, 1, 10, false, "abc|"},
                          {WrapMode::Once, -1, 0, false, "cba|"},
                          {WrapMode::ClampForever, 1, 10, true, "abc"},
                          {WrapMode::Loop, 1, 2.5F, true, "abac"},
                          {WrapMode::PingPong, 1, 7.5F, true, "abc"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.heard);
        anim.AddClip(Slide("slide", each.mode).Event(0, "a").Event(0.5F, "b").Event(1, "c"));
        // Looked up afresh for each case, since the clip has just been added again under the same
        // name.
        ClipState& state = *anim.FindState("slide");
        state.speed = each.speed;
        // Backward play has to begin at the end of the clip.
        state.time = each.speed < 0 ? 1 : 0;
        events.heard.clear();
        // The bar shows that a clip played once already counts as stopped when its last event is
        // heard.
        events.then = [this] {
            if (!anim.isPlaying()) events.heard += "|";
        };
        // Twenty steps make 1.25 s: a loop is then at 0.25 s, x = 2.5, and ping-pong is on its way
        // back at 0.75 s, x = 7.5.
        anim.Play();
        // Steps of 1/16 s are exact, and so land right on the events.
        for (int frame = 0; frame < 20; ++frame) engine.RunFrame(1.0 / 16);
        EXPECT_FLOAT_EQ(x(), each.x);
        EXPECT_EQ(anim.isPlaying(), each.isPlaying);
        EXPECT_EQ(events.heard, each.heard);
    }
}

TEST_F(AnimationTest, WhatTheNextClipLeavesOutGoesBackToRest) {
    body.transform().SetLocalScale(2);
    anim.AddClip(AnimationClip("idle"))
        .AddClip(AnimationClip("vanish")
                     .Scale("body", {{0, 1}, {0.5F, 0}})
                     .Activate("body", {{0, true}, {0.5F, false}}));
    anim.Play("vanish");
    // Play applies the first keys at once, before a frame has run.
    EXPECT_EQ(body.transform().localScale().x, 1);
    RunFrames(40);
    EXPECT_EQ(body.transform().localScale().x, 0);
    EXPECT_FALSE(body.activeSelf());
    // The idle clip has no curves, so scale and activity return to the values from before
    // "vanish", again without a frame.
    anim.Play("idle");
    EXPECT_EQ(body.transform().localScale(), Vec3(2));
    EXPECT_TRUE(body.activeSelf());
}

TEST_F(AnimationTest, CrossFadeMixesAndThenStopsTheOldClip) {
    anim.AddClip(Slide("right", WrapMode::Loop)).AddClip(Slide("left", WrapMode::Loop, -30));
    anim.Play("right");
    anim.CrossFade("left", 0.4F);
    RunFrames(12);
    // After 0.2 s of the 0.4 s fade both clips weigh one half, with right at 2 and left at -6.
    EXPECT_NEAR(x(), (2 - 6) / 2.0, 1e-3);
    RunFrames(18);
    // At 0.5 s the fade is over and the left clip stands alone: -30 * 0.5.
    EXPECT_NEAR(x(), -15, 1e-3);
    EXPECT_FALSE(anim.IsPlaying("right"));
}

TEST_F(AnimationTest, AutomaticPlayRestartsWithEachActivationAndMayDestroyItsObject) {
    anim.AddClip(Slide("slide", WrapMode::Once).Event(1, "end")).playAutomatically = true;
    events.then = [this] { root.DestroyNow(); };
    // Becomes null when the root is destroyed, which the fixture's plain references could not
    // show.
    const Ref<SceneObject> handle = root;
    for (int round = 0; round < 3; ++round) {
        root.SetActive(false);
        root.SetActive(true);
        RunFrames(30);
        // Half a second after each activation x is 5 again, so the clip did not carry on from
        // where it was.
        EXPECT_NEAR(x(), 5, 1e-3);
    }
    // The first frames without a restart: the clip reaches its end and the event destroys the
    // player's own object.
    RunFrames(30);
    EXPECT_FALSE(handle);
}

TEST_F(AnimationTest, UnknownClipsAndPathsAreReportedOnce) {
    anim.AddClip(AnimationClip("wave").Rotate("arm", {{0, 0}, {1, 90}}));
    anim.Play("jump");
    anim.Play("wave");
    RunFrames(5);
    // Five frames ran, but the missing path gives a single error.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("jump"), testing::HasSubstr("arm")));
}

TEST_F(AnimationTest, AnimatorFollowsTriggersAndEndsOfStates) {
    const auto share = [](const AnimationClip& clip) {
        return std::make_shared<AnimationClip>(clip);
    };
    auto& animator = root.Add<Animator>();
    animator.controller.parameters = {"go"};
    animator.controller.layers = {
        {.states = {{"idle", share(Slide("idle", WrapMode::Loop, 0))},
                    {"run", share(Slide("run", WrapMode::Once).Event(1, "end"))}},
         .transitions = {{"idle", "run", "go", 0.4F}, {"run", "idle", "", 0}}}};
    RunSeconds(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Base Layer.idle"));

    animator.SetTrigger("go");
    RunFrames(12);
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("run"));
    // Halfway through the blend, the run state at 2 and the idle state at 0 mix to 1.
    EXPECT_NEAR(x(), 1, 1e-3);
    // 67 frames since the trigger are about 1.12 s, just past the end of the run clip.
    RunFrames(55);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("idle"));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(events.heard, "end");
}

}  // namespace
}  // namespace Tarvo
