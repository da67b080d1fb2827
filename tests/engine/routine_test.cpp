/*
 * Starts coroutines on an owner component and checks in which frame they go on and how they end.
 * Frames count from 1 and last a sixtieth of a second.
 */
#include "engine/base/time.h"
#include "engine/routine/waits.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    // The vector comes by value, so the coroutine keeps its own copy; the caller's temporary is
    // gone by the time a wait ends.
    Routine WaitForEach(std::vector<FrameWait> waits) {
        for (const FrameWait wait : waits) {
            co_await wait;
            resumedIn.push_back(Time::frame());
        }
    }

    Routine CallBetweenWaits(Action action) {
        co_await NextFrame();
        action();
        co_await NextFrame();
        ADD_FAILURE() << "The routine was resumed";
    }

    RoutineOf<int> HalveLater(int number) {
        co_await WaitUntil([] { return Time::frame() >= 3; });
        if (number % 2 != 0) throw std::domain_error("odd");
        co_return number / 2;
    }

    Routine KeepHalving(int& number) {
        while (true) number = co_await HalveLater(number);
    }

    Component& owner = SceneObject::Create("owner").Add<Component>();
    std::vector<std::int64_t> resumedIn;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    owner.StartRoutine(WaitForEach({NextFrame(), EndOfFrame(), EndOfFrame(), Seconds(0.5F)}));
    RunFrames(40);
    // The second EndOfFrame begins at the end of frame 1 and so lasts to the end of frame 2. Half
    // a second is 30 frames more: 2 + 30.
    EXPECT_THAT(resumedIn, ElementsAre(1, 1, 2, 32));
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileTimeStands) {
    Time::SetScale(0);
    owner.StartRoutine(WaitForEach({RealSeconds(0.1F), Seconds(0.1F)}));
    RunFrames(40);
    EXPECT_THAT(resumedIn, ElementsAre(6));
}

TEST_F(RoutineTest, ResultsAndErrorsTravelToTheCaller) {
    int number = 12;
    const RoutineHandle handle = owner.StartRoutine(KeepHalving(number));
    RunFrames(2);
    EXPECT_EQ(number, 12);
    RunFrames();
    // In frame 3 the condition already holds, so 12 becomes 6 and then 3 without another frame.
    // Halving 3 throws, and number keeps its value.
    EXPECT_EQ(number, 3);
    EXPECT_EQ(handle.status(), RoutineStatus::Failed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("domain_error: odd"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    RoutineHandle stopping;
    // The action runs after a wait, when the handle is already assigned; the routine then stops
    // itself through a temporary.
    stopping = owner.StartRoutine(CallBetweenWaits([&] { std::exchange(stopping, {}).Stop(); }));
    const RoutineHandle destroying =
        owner.StartRoutine(CallBetweenWaits({&owner.object(), &SceneObject::DestroyNow}));
    RunFrames(3);
    EXPECT_EQ(destroying.status(), RoutineStatus::Stopped);
}

}  // namespace
}  // namespace Tarvo
