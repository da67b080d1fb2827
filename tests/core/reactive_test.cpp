/*
 * Runs timer streams, widget event streams and delayed routines frame by frame, and compares what
 * they did with a short story string. Streams subscribes through Follow or Note, which append each
 * value and mark the end of the stream; Delays does the same for routines and callbacks. The
 * stories hold the order of events and often the frame number, at 60 frames to the second, so a
 * change of timing or order shows up as a different string.
 */
#include <tuple>

#include "core/reactive/time_observable.h"
#include "core/reactive/widget_extensions.h"
#include "core/tasks/async_task_extension.h"
#include "core/tasks/rx_util.h"
#include "engine/base/time.h"
#include "engine/routine/waits.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_input.h"
#include "support/widget_test.h"

namespace Tarvo::Reactive {
namespace {

using namespace AsyncTaskExtension;
using namespace ReactiveWidgetExtensions;
using namespace TimeObservable;

class Streams : public WidgetTest {
protected:
    /// Adds the stream's values to the story in milliseconds, and the frame in which it ends.
    static Subscription Follow(const Stream& stream, std::string& story) {
        return stream.Subscribe([&](Duration time) { story += fmt::format("{} ", time.count()); },
                                [&] { story += fmt::format("end@{}", Time::frame()); });
    }

    template <class T>
    void Note(const Observable<T>& stream, const std::string& word) {
        // The returned subscription is dropped, which does not end it: the stream goes on until
        // its target is destroyed or it completes. One full stop is added for each stream that
        // completes.
        stream.Subscribe([this, word](const T&) { heard += word + " "; }, [this] { heard += "."; });
    }

    /// Whatever is still subscribed completes as the engine ends, after `heard` has gone.
    void TearDown() override { root.DestroyNow(); }

    std::string heard;
};

TEST_F(Streams, TimersCountAndEndOnTime) {
    const Subject<bool> pause;
    const Pause& paused = pause.AsObservable();
    // Ticks come once a second unless a step is given. A countdown tells what is left and ends on
    // the first tick with nothing left: from 2.5 s it gives 1500 at frame 60, 500 at frame 120 and
    // ends at 180. Even a countdown from 0 waits for its first tick.
    const std::pair<Stream, std::string> cases[] = {
        {Countdown(3), "2000 1000 end@180"},
        {Countdown(2.5F), "1500 500 end@180"},
        {Countdown(0), "end@60"},
        {Countdown(paused, 2), "1000 end@300"},
        {TimerInterval(3.5F), "1000 1000 1000 end@210"},
        {TimerInterval(paused, 4.5F), "1000 end@270"},
        {TimerCountedInterval(2), "1000 2000 end@120"},
        {TimerCountedInterval(0.012F, 0.005F), "5 10 end@1"},
        {TimerCountedInterval(paused, 5), "1000 2000 end@300"},
        {CountedInterval(2.5F), "2500 5000 "},
        {CountedInterval(paused), "1000 2000 "}};
    std::array<std::string, std::size(cases)> stories;
    for (std::size_t i = 0; i < stories.size(); ++i) Follow(cases[i].first, stories[i]);

    // A pause holds ticks back but does not move them. Resumed at frame 200, the streams tick at
    // 240 and 300, still on whole seconds from the start. The timers with a set length also end on
    // time, so 4.5 s is over at frame 270 with one tick let through.
    pause.Next(true);
    RunFrames(200);
    pause.Next(false);
    RunFrames(110);
    for (std::size_t i = 0; i < stories.size(); ++i) EXPECT_EQ(stories[i], cases[i].second) << i;
    EXPECT_THROW(CountedInterval(0), std::invalid_argument);
}

TEST_F(Streams, EachSubscriberHasATimerThatEndsWithIt) {
    const Stream elapsed = CountedInterval(0.5F);
    std::string early;
    std::string late;
    const Subscription first = Follow(elapsed, early);
    SceneObject& owner = root.AddChild("owner");
    const Subscription owned = elapsed.Subscribe({&owner, [](Duration) {}});
    RunFrames(45);
    // This timer starts at frame 45, so its half seconds fall at frames 75 and 105, within the 106
    // frames run. The early one is disposed before its second tick at frame 60.
    Follow(elapsed, late);
    first.Dispose();
    owner.Destroy();
    RunFrames(61);
    EXPECT_EQ(early, "500 ");
    EXPECT_EQ(late, "500 1000 ");
    EXPECT_TRUE(owned.isDisposed());
}

TEST_F(Streams, WidgetEventsNeedAnEnabledBoxExceptDrags) {
    auto& widget = AddWidget<Widget>(AddPanel(root, 0).object(), {0, 0}, {200, 200});
    TouchBox& box = TouchBox::Of(widget.object());
    EXPECT_TRUE(OnClickAsObservable(widget) == OnClickAsObservable(&widget.object()));
    Note(OnClickAsObservable(widget), "click");
    Note(OnPressAsObservable(widget), "press");
    Note(OnDragStartAsObservable(widget), "start");
    Note(OnDragAsObservable(widget), "drag");
    Note(OnDragEndAsObservable(widget), "end");
    RunFrames();

    // A tap accounts for "press press click", as a press is sent when the touch goes down and
    // again when it lifts.
    Tap({0, 0});
    Press({0, 0});
    // With the box off, the release brings no press or click, but the drag still starts, moves and
    // ends.
    box.SetEnabled(false);
    Move({50, 0});
    Release({50, 0});
    // Destroying the object at once completes the five streams, hence the five full stops.
    widget.object().DestroyNow();
    EXPECT_EQ(heard, "press press click press start drag end .....");
}

TEST_F(Streams, AnInputFieldSendsItsTextOnce) {
    auto& input = root.AddChild("input").Add<TextInput>();
    Note(OnChangeAsObservable(input), "change");
    OnChangeAsObservable(input).Subscribe([this](const std::string& text) { heard += text; });
    OnSubmitAsObservable(input).Subscribe([this](const std::string& text) { heard += "!" + text; });
    WidgetInput::Select(&input.object());
    WidgetInput::Type("soup");
    // Return submits the text without sending another change.
    WidgetInput::PressKey(KeyCode::Return);
    EXPECT_EQ(heard, "change soup!soup");
}

TEST_F(Streams, CompleteWithoutATargetOrWithOneThatWasNeverActive) {
    // A stream without a target completes as soon as it is subscribed to.
    Note(OnChangeAsObservable(nullptr), "never");
    Note(OnKeyAsObservable(nullptr), "never");
    SceneObject& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    Note(OnSubmitAsObservable(hidden), "never");
    hidden.Destroy();
    RunFrames();
    EXPECT_EQ(heard, "...");
}

class Delays : public EngineTest {
protected:
    void Start(Routine routine, const std::string& name) {
        // The name is told however the routine ended, as the status is ignored.
        const auto onEnded = [this, name](RoutineStatus) { heard += name + " "; };
        RoutineHandle(std::move(routine), owner, onEnded).Start();
    }
    Action Stamp(const std::string& name) {
        return [this, name] { heard += fmt::format("{}:{} ", Time::frame(), name); };
    }

    SceneObject& owner = SceneObject::Create("owner");
    std::string heard;
};

TEST_F(Delays, StartAtOnceAndEndInTheRightFrameAndAtTheRightStep) {
    std::ignore = RxUtil::DelayCall(0.05F, Stamp("seconds"));
    std::ignore = RxUtil::DelayFrameCall(3, Stamp("frames"));
    // A delay of 0 frames still waits for the next frame, so its stamp is 1.
    std::ignore = RxUtil::DelayFrameCall(0, Stamp("now"));
    Start(RxUtil::DelaySkippable(1000, [] { return Time::frame() == 2; }), "skipped");
    Start(RxUtil::DelaySkippable(100, [] { return false; }), "waited");
    RunFrames(5);
    // The seconds were asked for first, yet the frames come first in frame 3: the two kinds of
    // wait resume at different steps of a frame. 0.05 s is three frames, and the 100 ms below are
    // six.
    EXPECT_EQ(heard, "1:now skipped 3:frames 3:seconds ");
    RunFrames();
    EXPECT_THAT(heard, testing::EndsWith("waited "));
}

RoutineOf<int> AnswerAfterASecond() {
    co_await Seconds(1);
    co_return 42;
}

Routine AskWithBothLogs(int* answer) {
    // The inner call is made first and starts at once, so its start message precedes the outer
    // one. The answer is written a second later, so the pointer must stay valid until then.
    RoutineOf<int> logged = WithLog(WithTimeLog(AnswerAfterASecond(), "inner"), "outer");
    *answer = co_await logged;
}

TEST_F(Delays, LoggedRoutinesStartAtOnceKeepTheirResultAndOnlyFinishOnSuccess) {
    TimeSpan took{};
    OnStartLog().Add([this](const std::string& message) { heard += "+" + message; });
    OnStartTimeLog().Add([this](const std::string& message) { heard += "*" + message; });
    OnFinishLog().Add([this](const std::string& message) { heard += "-" + message; });
    OnFinishTimeLog().Add([&](const std::string&, TimeSpan elapsed) { took += elapsed; });

    int answer = 0;
    Start(AskWithBothLogs(&answer), "");
    // This one fails halfway through the second. It gets a start message but no finish, and its
    // time is not added to the sum, which would otherwise be near 1.5 s.
    std::ignore =
        WithTimeLog(RxUtil::DelayCall(0.5F, [] { throw std::runtime_error("burnt"); }), "bad");
    EXPECT_EQ(heard, "*inner+outer*bad");
    RunFrames(61);
    // The blank at the end comes from Start, which was given an empty name.
    EXPECT_EQ(heard, "*inner+outer*bad-outer ");
    EXPECT_EQ(answer, 42);
    EXPECT_NEAR(std::chrono::duration<double>(took).count(), 1, 0.02);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("burnt")));
}

}  // namespace
}  // namespace Tarvo::Reactive
