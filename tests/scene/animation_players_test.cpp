/*
 * Tests the components that play clips and report their end: listeners for animations and
 * animators, the sequence and the random player. The fixture creates one listener on a player with
 * two clips, and callbacks made by Note append to one string, so that order, number and absence of
 * calls are checked together. Time moves only through RunFrames and RunSeconds; 60 frames make a
 * second, so the one-second clip ends on frame 60 and the half-second one on frame 30.
 */
#include "core/tasks/wait_for_animator.h"
#include "scene/animation/animation_end_listener.h"
#include "scene/animation/animation_extension.h"
#include "scene/animation/animation_random_play.h"
#include "scene/animation/animation_sequence.h"
#include "scene/animation/animator_end_listener.h"
#include "scene/animation/animator_extension.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using Preset = AnimationEndListener::ActionPreset;

/// Moves its object from x = 0 to 10.
ClipPtr Slide(const std::string& name, float length, WrapMode mode = WrapMode::Once) {
    return std::make_shared<AnimationClip>(
        AnimationClip(name, mode).MoveX("", {{0, 0}, {length, 10}}));
}

float XOf(const Component& component) {
    return component.transform().localPosition().x;
}

// The arguments are taken by value because the routine resumes long after the call that started
// it; references to temporaries such as the callback would be dangling by then.
Routine AfterFirstPass(Ref<Animator> animator, Action call) {
    RoutineUtil::WaitForAnimator wait(*animator, 0);
    co_await wait;
    call();
}

class AnimationPlayersTest : public EngineTest {
protected:
    static Animation& NewPlayer(const ClipPtr& clip) {
        return SceneObject::Create("player").Add<Animation>().AddClip(clip);
    }

    // Each call makes a new object and player, but all of them use the same two clip objects.
    // Whatever a listener attaches to a clip is therefore visible to the others.
    AnimationEndListener& NewListener() {
        Animation& anim = NewPlayer(first).AddClip(second);
        auto& added = anim.object().Add<AnimationEndListener>();
        added.anim = anim;
        added.clip = first;
        return added;
    }

    Action Note(std::string text) {
        return [this, text = std::move(text)] { calls += text; };
    }

    // The clips must stay declared above the listener: members are initialised in order, and
    // NewListener reads both.
    const ClipPtr first = Slide("first", 1);
    const ClipPtr second = Slide("second", 0.5F);
    AnimationEndListener& listener = NewListener();
    std::string calls;
};

TEST_F(AnimationPlayersTest, EveryListenerOfAClipSharesItsEndMarker) {
    AnimationEndListener& other = NewListener();
    listener.Play(Note("mine "));
    other.Play(Note("theirs "));
    RunFrames(60);
    EXPECT_EQ(calls, "mine theirs ");

    // The second listener starts the shared clip without a callback at frame 10, and that drops
    // the first one's pending call. Its clip ends at frame 60 of the 65 run here, and nothing is
    // added.
    listener.Play(Note("lost "));
    RunFrames(10);
    other.Play();
    RunFrames(55);
    EXPECT_EQ(calls, "mine theirs ");

    // Neither stopping another listener nor starting one with a callback drops a pending call.
    // "back" comes at frame 60, within 10 + 10 + 45; the third listener starts at frame 20 and
    // reports at 80, within the 85 run in all.
    listener.Play(Note("back "));
    RunFrames(10);
    other.Stop();
    RunFrames(10);
    NewListener().Play(Note("third"));
    RunFrames(45);
    EXPECT_EQ(calls, "mine theirs back ");
    RunFrames(20);
    EXPECT_EQ(calls, "mine theirs back third");
}

TEST_F(AnimationPlayersTest, ALaterStartCancelsADelayedOneAndStopCancelsEverything) {
    listener.object().SetActive(false);
    listener.Play(0.2F, "first", Note("cancelled "));
    // The delay takes 24 frames and the half-second clip at double speed 15, so the end comes at
    // frame 39, before the 41 run below. At frame 20 the delay is still running and the object is
    // not yet activated.
    listener.Play(0.4F, "second", Note("second "), 2);
    RunFrames(20);
    EXPECT_FALSE(listener.object().activeSelf());
    RunFrames(21);
    EXPECT_EQ(calls, "second ");

    listener.PlaySequence({"first", "second"}, Note("stopped"), 3);
    RunFrames(5);
    // Five frames at triple speed bring the first clip to only a quarter of its way, so x = 10
    // shows that this stop jumps to the end. It also restores the speed of 1 and drops the
    // callback.
    listener.Stop(true);
    RunSeconds(2);
    EXPECT_EQ(calls, "second ");
    EXPECT_EQ(XOf(listener), 10);
    EXPECT_EQ(listener.anim->FindState("first")->speed, 1);
}

TEST_F(AnimationPlayersTest, APendingCallbackOutlivesAStartWithoutOneAndPrecedesThePreset) {
    listener.onEndAction = Preset::Deactivate;
    // The callback notes whether the object is still active, which proves that it runs before the
    // preset deactivates it.
    listener.Play([&] { calls += listener.object().activeSelf() ? "shown" : "hidden"; });
    listener.Play("second");
    RunFrames(30);
    EXPECT_EQ(calls, "shown");
    EXPECT_FALSE(listener.object().activeSelf());

    // The listener itself must not be touched once the preset has destroyed it; the handle can
    // still be asked.
    const Ref<Component> handle = listener;
    listener.onEndAction = Preset::Destroy;
    // Resuming at 0.9 leaves a tenth of the clip, at most 6 frames, so 7 are enough.
    listener.Resume(0.9F);
    RunFrames(7);
    EXPECT_FALSE(handle);
}

TEST_F(AnimationPlayersTest, ChainsPlayInOrderAndNeverLeaveTheirCallerWaiting) {
    listener.PlaySequence(5, {}, Note("empty "));
    // The unknown name is skipped with one logged error. The rest lasts 0.5 + 0.5 + 1 s, which is
    // 120 frames: nothing at 119, the call at 120.
    listener.PlaySequence({"second", "typo", "second", "first"}, Note("done"));
    RunFrames(119);
    EXPECT_EQ(calls, "empty ");
    EXPECT_EQ(listener.lastPlayedClip(), "first");
    RunFrames(1);
    EXPECT_EQ(calls, "empty done");
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(AnimationPlayersTest, AClipThatIsFadingOutDoesNotReportTheNextOnesEnd) {
    // Only 3 frames of this clip remain, so its end falls within the fade. It must not set off the
    // callback of the clip that replaces it.
    listener.Resume(0.9F, "second", Note("replaced"));
    listener.Cross("first", Note("crossed"));
    RunFrames(59);
    EXPECT_EQ(calls, "");
    RunFrames(1);
    EXPECT_EQ(calls, "crossed");
}

TEST_F(AnimationPlayersTest, ProgressWrapsAndReversePlayEndsAtTheStart) {
    using namespace AnimationExtension;
    Animation& anim = *listener.anim;
    // Whole passes are dropped, so 2.5 gives 0.5, but a finished pass stays 1 instead of wrapping
    // to 0, and a time before the start gives 0.
    for (const auto& [time, progress] : {std::pair(2.5, 0.5F), {1, 1}, {-0.5, 0}}) {
        anim.FindState("first")->time = time;
        EXPECT_EQ(GetProgress(anim), progress);
    }
    ReversePlay(anim);
    EXPECT_EQ(XOf(anim), 10);
    RunFrames(60);
    EXPECT_EQ(XOf(anim), 0);
    AnimationUtil::Play(anim, "");
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationPlayersTest, RandomPlayGoesThereAndBackAndThenPauses) {
    Ref<AnimationRandomPlay> player;
    Template("swing", [&](SceneObject& root) {
        player = root.Add<AnimationRandomPlay>();
        player->anim = root.Add<Animation>().AddClip(Slide("swing", 1, WrapMode::PingPong));
        player->delayRangeMin = player->delayRangeMax = 2;
    }).Instantiate();
    // The swing takes 120 frames there and back, then pauses for 120. Frame 75 is a quarter of the
    // way back, at 7.5; frame 225 lies in the pause, at 0; frame 270 is 30 frames into the next
    // swing, at 5.
    for (const auto& [frames, x] : {std::pair(75, 7.5), {150, 0}, {45, 5}}) {
        RunFrames(frames);
        EXPECT_NEAR(XOf(*player), x, 0.4);
    }
    player->SetEnabled(false);
    EXPECT_EQ(player->anim->FindState("swing")->wrapMode, WrapMode::PingPong);
}

TEST_F(AnimationPlayersTest, SequenceHearsItsLongestItemOnceAndOnlyOnThatItemsObject) {
    auto& elsewhere = SceneObject::Create("elsewhere").Add<AnimationSequence>();
    elsewhere.autoPlay = false;
    elsewhere.items = {{NewPlayer(first)}};
    // The item plays on another object than the sequence, so its end is not heard here and the
    // callback never runs.
    elsewhere.Play(Note("unheard "));

    Animation& longest = NewPlayer(second);
    auto& sequence = longest.object().Add<AnimationSequence>();
    sequence.autoPlay = false;
    // With their delays the items end after 0.5, 1.2 and 1.1 s. The second decides the end
    // although its clip is short, and it sits on the sequence's own object.
    sequence.items = {{NewPlayer(second)}, {longest, 0.7F}, {NewPlayer(first), 0.1F}};
    sequence.Play(Note("stopped"));
    RunFrames(2);
    sequence.Stop();
    RunFrames(50);
    EXPECT_FALSE(sequence.isPlaying());

    // Restarting from inside the callback must register the new one. Two rounds take 2.4 s, so
    // nothing is noted at 2.2 s, and after 3 s more it is noted just once.
    sequence.Play([&] { sequence.Play(Note("again")); });
    RunSeconds(2.2);
    EXPECT_EQ(calls, "");
    RunSeconds(3);
    EXPECT_EQ(calls, "again");
}

TEST_F(AnimationPlayersTest, ASequenceReplacesOnlyItsOwnCallbackForAClip) {
    auto& sequence = listener.object().Add<AnimationSequence>();
    sequence.autoPlay = false;
    listener.Play(Note("listener "));
    sequence.AddEvent(first, Note("replaced "));
    // Replaces the callback that the same sequence added one line above, while the listener's
    // callback on that clip remains.
    sequence.AddEvent(first, Note("sequence "));
    RunFrames(70);
    EXPECT_EQ(calls, "listener sequence ");
}

TEST_F(AnimationPlayersTest, AnimatorListenerHoldsTheLastPoseButWaitsForEverOnALoop) {
    using namespace AnimatorExtension;
    SceneObject& object = SceneObject::Create("machine");
    auto& animator = object.Add<Animator>();
    animator.controller.layers = {
        {.states = {{"spin", Slide("spin", 1, WrapMode::Loop)}, {"second", second}},
         .transitions = {}}};
    auto& watcher = object.Add<AnimatorEndListener>();
    watcher.anim = animator;

    // A looping state never ends, so this callback must stay silent. The routine waits for the
    // first pass only and goes on after 60 frames.
    watcher.Play(Note("looped"));
    watcher.StartRoutine(AfterFirstPass(animator, Note("once ")));
    RunFrames(59);
    EXPECT_EQ(calls, "");
    RunFrames(91);
    EXPECT_TRUE(IsPlaying(animator, "spin"));
    EXPECT_FALSE(IsPlaying(animator, ""));
    // 59 + 91 frames are 2.5 s, and the normalized time keeps counting the passes instead of
    // wrapping. The state that is not playing reads 0.
    EXPECT_NEAR(GetNormalizedTime(animator, Animator::StringToHash("Base Layer.spin"), 0), 2.5,
                1e-3);
    EXPECT_EQ(GetNormalizedTime(animator, Animator::StringToHash("Base Layer.second"), 0), 0);

    watcher.Play("second", Note("done"));
    // The time is set as a share of the clip but read in seconds: half of 0.5 s is 0.25. That
    // leaves 15 frames, so 17 reach the end, where the animator is disabled and the last pose
    // stays.
    SetTime(animator, 0.5F);
    EXPECT_EQ(GetTime(animator), 0.25F);
    RunFrames(17);
    EXPECT_EQ(calls, "once done");
    EXPECT_EQ(XOf(animator), 10);
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(IsPlaying(animator));
    EXPECT_EQ(GetAnimationClipLengh(animator, "second"), 0.5F);
}

}  // namespace
}  // namespace Tarvo
