/*
 * Plays scripted presses, moves and releases into the engine and checks which gestures, picked
 * objects and hooks come of them. The fixture's listeners append each gesture to one string as its
 * name and x; Heard() runs a frame, then returns and empties that string. Input played between two
 * calls thus falls into one frame, and the order of the words is the order of the reports.
 */
#include "engine/input/input.h"

#include "engine/base/time.h"
#include "engine/draw/camera.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputTest() {
        Record(Gestures::onTouchStart(), "start");
        Record(Gestures::onTouchDown(), "held");
        Record(Gestures::onTouchUp(), "up");
        Record(Gestures::onSimpleTap(), "tap");
        Record(Gestures::onDoubleTap(), "double");
    }

    void Record(GestureEvent& event, const char* name) {
        event.Add([this, name](const Gesture& gesture) {
            heard += fmt::format("{}@{} ", name, gesture.position.x);
        });
    }

    /// Runs a frame and returns the gestures since the last call.
    std::string Heard() {
        RunFrames();
        return std::exchange(heard, {});
    }

    std::string Tap(Vec2 position) {
        input.Press(position);
        input.Release(position);
        return Heard();
    }

    ScriptedInput& input = host.input();
    std::string heard;
};

TEST_F(InputTest, APressIsReportedInTheFrameOfEachEvent) {
    input.Move({5, 0}, MOUSE_POINTER);
    EXPECT_EQ(Heard(), "");
    input.Press({10, 0});
    EXPECT_EQ(Heard(), "start@10 ");
    EXPECT_EQ(Heard(), "held@10 ");
    input.Release({12, 0});
    EXPECT_EQ(Heard(), "held@12 up@12 tap@12 ");
    EXPECT_EQ(Heard(), "");
}

TEST_F(InputTest, AFlickALongPressAndACancelledOneAreNoTaps) {
    input.Press({10, 0});
    // All three events fall into one frame, so held comes once, at the last place. Ending at 11
    // does not make it a tap, as the press had been as far as 200.
    input.Move({200, 0});
    input.Release({11, 0});
    EXPECT_EQ(Heard(), "start@10 held@11 up@11 ");

    input.Press({10, 0});
    RunSeconds(1.5);
    heard.clear();
    input.Release({10, 0});
    EXPECT_EQ(Heard(), "held@10 up@10 ");

    input.Press({10, 0});
    input.Cancel({10, 0});
    input.Release({10, 0});
    EXPECT_EQ(Heard(), "start@10 ");
}

TEST_F(InputTest, OnlyAQuickSecondTapOnTheSameSpotIsDouble) {
    Tap({10, 0});
    EXPECT_EQ(Tap({11, 0}), "start@11 up@11 double@11 ");
    // The double tap used up both taps, so the third counts as a first one.
    EXPECT_EQ(Tap({11, 0}), "start@11 up@11 tap@11 ");
    EXPECT_EQ(Tap({300, 0}), "start@300 up@300 tap@300 ");
    RunSeconds(0.5);
    EXPECT_EQ(Tap({300, 0}), "start@300 up@300 tap@300 ");
}

TEST_F(InputTest, ASecondFingerIsIgnored) {
    input.Press({10, 0}, 0);
    input.Press({99, 0}, 1);
    input.Release({10, 0}, 0);
    input.Release({99, 0}, 1);
    EXPECT_EQ(Heard(), "start@10 up@10 tap@10 ");
}

TEST_F(InputTest, AClaimedPressIsNoGesture) {
    struct LeftEdge : InputLayer {
        bool OnPointer(const PointerEvent& event) override { return event.position.x < 100; }
        void OnWheel(float, Vec2) override {}
    } layer;
    Input::SetLayer(&layer);
    // The layer claims the press at 10, so the release at 200, which it does not claim, stays
    // silent too.
    input.Press({10, 0});
    input.Release({200, 0});
    EXPECT_EQ(Heard(), "");

    // Here the press is free, so the gesture runs to its end though the layer claims the release.
    input.Press({200, 0});
    input.Release({10, 0});
    EXPECT_EQ(Heard(), "start@200 held@10 up@10 ");
    // The layer lives on this test's stack, so it must be unset before the test returns.
    Input::SetLayer(nullptr);
}

TEST_F(InputTest, AListenerMayRemoveAnotherOrThrow) {
    int calls = 0;
    const GestureEvent::Listener counter = [&calls](const Gesture&) { ++calls; };
    Gestures::onTouchUp().Add([&counter](const Gesture&) {
        Gestures::onTouchUp().Remove(counter);
        throw std::runtime_error("fault");
    });
    // Added last, so that the listener before it has removed it by the time its turn comes.
    Gestures::onTouchUp().Add(counter);
    EXPECT_EQ(Tap({10, 0}), "start@10 up@10 tap@10 ");
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(InputTest, TheGameStandsStillInTheBackground) {
    struct Watcher : Component {
        void OnFrame() override { calls.emplace_back(Input::backPressed() ? "back" : "frame"); }
        void OnPauseNotice(bool paused) override {
            calls.emplace_back(paused ? "pause" : "resume");
        }
        std::vector<std::string> calls;
    };
    const auto& watcher = SceneObject::Create("Watcher").Add<Watcher>();
    input.PressBack();
    RunFrames();
    input.NotifyPause(true);
    RunSeconds(5);
    EXPECT_EQ(Tap({10, 0}), "");
    input.NotifyPause(false);
    RunFrames();
    // One frame still runs after the pause notice; five seconds and a tap in the background add no
    // more.
    EXPECT_THAT(watcher.calls, ElementsAre("back", "pause", "frame", "resume", "frame"));
    EXPECT_GT(Time::real(), 5);
    EXPECT_LT(Time::now(), 0.2);
}

TEST_F(InputTest, QuickTapsOnNeighbouringCellsPickEachOfThem) {
    const auto& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& board = SceneObject::Create("Board");
    board.AddChild("0_0", {0, 2, 0}).Add<BoxCollider>();
    board.AddChild("1_0", {1, 2, 0}).Add<BoxCollider>();
    std::vector<std::string> picked;
    Gestures::onSimpleTap().Add([&picked](const Gesture& gesture) {
        picked.push_back(gesture.pickedObject ? gesture.pickedObject->name() : "nothing");
    });
    // The cells meet at 0.5 and the second ends at 1.5. The first two taps are only 0.1 apart, yet
    // the second must not become a double tap, which this listener would not hear.
    for (const float x : {0.45F, 0.55F, 1.6F}) Tap(camera.WorldToScreenPoint({x, 2, 0}));
    EXPECT_THAT(picked, ElementsAre("0_0", "1_0", "nothing"));
}

TEST_F(InputTest, TheNearestColliderOnALineIsFound) {
    SceneObject& stage = SceneObject::Create("Stage");
    auto& tile = stage.AddChild("Tile", {0, 0, 5}).Add<BoxCollider>();
    // Scaled by 2, the tile reaches 2 units to each side of the middle.
    tile.size = {2, 2, 0};
    tile.transform().SetLocalScale(2);
    auto& ball = stage.AddChild("Ball").Add<SphereCollider>();
    ball.center = {1, 0, 0};
    const auto at = [](float x, float y) { return Collider::FirstAlong({x, y, -10}, {x, y, 10}); };

    EXPECT_EQ(at(1, 0), &ball);
    // This point is 0.57 from the ball's centre at (1, 0), past its round edge, so the line goes
    // on to the tile.
    EXPECT_EQ(at(1.4F, 0.4F), &tile);
    EXPECT_EQ(at(2.1F, 0), nullptr);
    ball.SetEnabled(false);
    EXPECT_EQ(at(1, 0), &tile);
    tile.transform().SetLocalScale(0);
    EXPECT_EQ(at(1, 0), nullptr);
}

}  // namespace
}  // namespace Tarvo
