/*
 * Starts tweeners on one scene object, steps the engine by whole frames and compares the result
 * with values worked out from the elapsed time, at 60 frames to a second. Begin hands back the
 * tweener that the object already has, so a later call restarts it and drops its callbacks.
 */
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/tweeners/color_tweeners.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_panel.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

class WidgetTweenerTest : public EngineTest {
protected:
    float x() const { return object.transform().localPosition().x; }

    SceneObject& root = SceneObject::Create("root");
    SceneObject& object = root.AddChild("box");
    std::string calls;
};

TEST_F(WidgetTweenerTest, RunsAfterItsDelayWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tweens::PauseAll();
    auto& tweener = TweenPosition::Begin(object, 1, {10, 0, 0}, 0.5F);
    tweener.onFinished.Add([&] { calls += tweener.enabled() ? "enabled" : "done"; });
    RunFrames(60);
    // 60 frames are 1 s; less the delay of 0.5 s, half of the way from 0 to 10 is done.
    EXPECT_NEAR(x(), 5, 1e-3);
    RunFrames(30);
    Time::SetScale(1);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(calls, "done");

    EXPECT_EQ(&TweenPosition::Begin(object, 0, {3, 0, 0}), &tweener);
    EXPECT_EQ(x(), 3);
    EXPECT_TRUE(tweener.onFinished.empty());
    EXPECT_FALSE(tweener.enabled());
}

TEST_F(WidgetTweenerTest, TurnsBackFromWhereItStandsAndRunsPendingCallbacksInOrder) {
    auto& tweener = TweenPosition::Begin(object, 1, {10, 0, 0});
    tweener.onFinished.AddOnce([&] { calls += "opened "; });
    RunFrames(30);
    tweener.PlayReverse();
    tweener.onFinished.AddOnce([&] {
        calls += "closed";
        // This destroys the tweener's own object while it is still reporting, so nothing after
        // that frame may use `tweener`.
        object.DestroyNow();
    });
    RunFrames(29);
    EXPECT_EQ(calls, "");
    RunFrames(1);
    EXPECT_EQ(calls, "opened closed");
}

TEST_F(WidgetTweenerTest, RepeatingStylesNeverFinish) {
    using enum WidgetTweener::Style;
    // 195 frames are 3.25 s: Loop is a quarter into its fourth pass, at 2.5, and PingPong a
    // quarter of the way back from 10, at 7.5.
    for (const auto& [style, expected] : {std::pair(Loop, 2.5F), std::pair(PingPong, 7.5F)}) {
        object.transform().SetLocalPosition(Vec3(0));
        auto& tweener = TweenPosition::Begin(object, 1, {10, 0, 0});
        tweener.style = style;
        RunFrames(195);
        EXPECT_NEAR(x(), expected, 1e-2);
        EXPECT_TRUE(tweener.enabled());
    }
}

TEST_F(WidgetTweenerTest, StartedLateInAFrameItShowsItsStartInThatFrame) {
    // The call starts the tweener from within the frame, and the scale must be 0 by the end of
    // that same frame.
    Tweens::DelayedCall(0, [&] { TweenScale::Begin(object, 1, Vec3(1)).from = Vec3(0); });
    RunFrames(1);
    EXPECT_EQ(object.transform().localScale(), Vec3(0));
}

TEST_F(WidgetTweenerTest, FadesPanelsTintsWidgetsAndMovesAnchoredOnesForGood) {
    const auto& panel = root.Add<WidgetPanel>();
    auto& widget = object.Add<Widget>();
    widget.PinTo(root, Pivot::Center);
    RunFrames(1);
    TweenAlpha::Begin(root, 0.1F, 0.25F);
    TweenColor::Begin(object, 0.1F, Colors::BLACK);
    TweenPosition::Begin(object, 0.1F, {40, 0, 0});
    // The tweens take 6 frames; the other 14 give the pin time to pull the object back, which it
    // must not do.
    RunFrames(20);
    EXPECT_EQ(panel.alpha(), 0.25F);
    EXPECT_EQ(widget.color, Colors::BLACK);
    EXPECT_NEAR(x(), 40, 1e-3);
}

}  // namespace
}  // namespace Tarvo
