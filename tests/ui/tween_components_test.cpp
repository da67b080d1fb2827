/*
 * Checks the components and shortcuts that change a value over time: counters, bars, single axes,
 * sequences, replays and the time scale. The fixture offers one object with a label, and each test
 * adds its tweeners to it or starts them there. Time advances only through RunFrames and
 * RunSeconds, so the expected values can be worked out from durations and delays.
 */
#include "engine/base/time.h"
#include "engine/widgets/label_widget.h"
#include "support/widget_test.h"
#include "ui/feedback/sound_play_ui.h"
#include "ui/tweens/axis_tweeners.h"
#include "ui/tweens/bar_tweeners.h"
#include "ui/tweens/tween_extension.h"
#include "ui/tweens/tween_label_counter.h"
#include "ui/tweens/tween_sequence.h"
#include "ui/tweens/tween_util.h"
#include "ui/tweens/ui_tween_random_play.h"

namespace Tarvo {
namespace {

class TweenComponentTest : public WidgetTest {
protected:
    /// A tweener that takes one coordinate of the object from 0 to 100 in a second.
    template <class T>
    T& AddMove() {
        T& tweener = object.Add<T>();
        tweener.to = 100;
        return tweener;
    }

    Vec3 position() const { return object.transform().localPosition(); }

    SceneObject& object = root.AddChild("tweened");
    // This has to be declared after `object`, because members are initialized in that order and
    // the label is added to it.
    LabelWidget& label = object.Add<LabelWidget>();
};

TEST_F(TweenComponentTest, ACounterRoundsUpAndEndsExactlyOnItsTarget) {
    struct Case {
        int from, to;
        float factor;
        const char* text;
    };
    // Rounding up gives 1 for 0.007, and also for the 0.1 that is left of 100, so 0 isn't shown
    // before the end. 16777217 is the first whole number a float can't hold, and near 2000000000
    // floats lie 128 apart. In the last case the distance, 4147483647, doesn't fit into an int.
    const Case cases[] = {{0, 7, 0.001f, "1"},
                          {100, 0, 0.999f, "1"},
                          {0, 16777217, 1, "16777217"},
                          {2000000001, 2000000005, 0.5f, "2000000003"},
                          {-2000000000, 2147483647, 1, "2147483647"}};
    for (const Case& c : cases) {
        TweenLabelCounter::Begin(object, 1, c.from, c.to).Sample(c.factor, c.factor == 1);
        EXPECT_EQ(label.text(), c.text);
    }
}

TEST_F(TweenComponentTest, ACounterPacesItselfAndSoundsEachChange) {
    auto& counter = object.Add<TweenLabelCounter>();
    auto& sound = object.Add<SoundPlayUI>();
    sound.target = {"SFX", "SFX_coin_tick"};
    sound.trigger = SoundPlayUI::Trigger::OnChange;
    counter.useDynamicDuration = counter.formatN0 = true;
    counter.format = "x{0}";
    RunFrames(2);
    // The duration follows the size of the change. No frame runs between the calls, so each one
    // replaces the count before it and only the last, from 1000 to 1005, is played.
    for (const auto& [change, seconds] : {std::pair{2, 0.3f}, {50, 0.8f}, {5, 0.4f}}) {
        counter.SetValue(1000, 1000 + change, true);
        EXPECT_FLOAT_EQ(counter.duration, seconds);
    }
    RunSeconds(1);
    EXPECT_EQ(label.text(), "x1,005");
    // One sound for each of the values 1001 to 1005; the replaced counts add none.
    EXPECT_EQ(host.audio().played.size(), 5u);
}

TEST_F(TweenComponentTest, ABarTweenEndsWhenItIsHidden) {
    auto& slider = object.Add<Slider>();
    // The expected durations fit a third argument that is a speed. With 0 the fourth argument, 2
    // s, holds; with 2 the way from 0 to 0.8 takes 0.8 / 2 = 0.4 s and the 5 doesn't matter.
    EXPECT_EQ(TweenSlider::Begin(slider, 1, 0, 2).duration, 2);
    EXPECT_FLOAT_EQ(TweenSlider::Begin(slider, 0.8f, 2, 5).duration, 0.4f);
    RunFrames(3);
    // The tween is still on its way after three frames, so the exact end value comes from hiding
    // the object.
    object.SetActive(false);
    EXPECT_EQ(slider.value(), 0.8f);
    EXPECT_FALSE(object.Get<TweenSlider>()->enabled());
}

TEST_F(TweenComponentTest, AnAxisTweenTakesAnchorsAlong) {
    label.PinTo(root, Pivot::Center, {10, 20});
    RunFrames();
    TweenPositionY::Begin(object, 0.2f, 80);
    // The run goes on for 0.3 s after the tween has ended. Had the anchors kept their old offset,
    // they would have pulled the label back to y = 20 by then.
    RunSeconds(0.5);
    EXPECT_EQ(position(), Vec3(10, 80, 0));
}

TEST_F(TweenComponentTest, ASequencePlaysItsEntriesInTurnEachTime) {
    // The object is off during the setup so that neither the moves nor the sequence start before
    // the list is complete.
    object.SetActive(false);
    auto& sequence = object.Add<TweenSequence>();
    sequence.tweeners = {AddMove<TweenPositionX>(), AddMove<TweenPositionY>()};
    int ends = 0;
    sequence.onFinished.Add([&ends] { ++ends; });
    object.SetActive(true);
    // Each move takes 1 s, so the checks fall at 0.5 s, halfway along x, at 1.5 s, halfway along
    // y, and at 2.5 s, after the end. In the second run x must start from 0 again to be near 50.
    for (int run = 1; run <= 2; ++run) {
        sequence.SetEnabled(true);
        RunSeconds(0.5);
        EXPECT_NEAR(position().x, 50, 4);
        RunSeconds(1);
        EXPECT_NEAR(position().y, 50, 4);
        RunSeconds(1);
        EXPECT_EQ(ends, run);
    }
}

TEST_F(TweenComponentTest, APingPongReplayGoesThereAndBackAndThenPauses) {
    object.SetActive(false);
    auto& replay = object.Add<UITweenRandomPlay>();
    replay.tween = AddMove<TweenPositionX>();
    replay.tween->style = WidgetTweener::Style::PingPong;
    replay.delayRangeMax = 2;
    object.SetActive(true);
    RunSeconds(0.5);
    // The checks fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s: on the way there, on the way back, twice in
    // the pause of 2 s, and on the way there again.
    for (const float x : {50, 50, 0, 0, 50}) {
        EXPECT_NEAR(position().x, x, 6);
        RunSeconds(1);
    }
}

TEST_F(TweenComponentTest, ShortcutsReachTheirEndsEvenAsTimeStops) {
    object.transform().SetPosition({30, 0, 0});
    // The object is 20 to the right of the pivot, and a quarter turn puts it 20 above, at (10,
    // 20). The axis has length 2, so it must be normalized or the result would be off.
    TweenExtension::TweenRotateAround(object.transform(), {10, 0, 0}, {0, 0, 2}, 90, 0.2f, true);
    TweenExtension::TweenWidgetColor(label, Colors::BLACK, 0.2f);
    RunSeconds(0.3);
    EXPECT_LT(glm::distance(position(), Vec3(10, 20, 0)), 0.001);
    EXPECT_EQ(label.color, Colors::BLACK);

    bool isCalled = false;
    // Both calls have to run on unscaled time. Otherwise the tween would slow itself down on its
    // way to 0, and the delayed call would wait for ever.
    TweenUtil::TweenTimeScale(0, 0.2f);
    TweenUtil::DelayCall(0.5f, [&isCalled] { isCalled = true; });
    RunSeconds(0.6);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(TweenUtil::ConvertEaseType(30), Ease::InOutBounce);
    EXPECT_EQ(TweenUtil::ConvertEaseType(Ease::Step), 0);
}

}  // namespace
}  // namespace Tarvo
