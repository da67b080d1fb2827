/*
 * Runs coroutines as tasks and checks in which frame they step, pause, stop and end. Two small
 * routines serve as bodies: one counts its steps, the other awaits a single wait. The tests
 * advance the engine by frames of 1/60 s, so a number of frames fixes the moment at which a wait
 * must end.
 */
#include "core/tasks/task.h"

#include "core/tasks/routine_util.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using TaskTest = EngineTest;

// Steps at 0, 1 and 2 s, then returns. The counter is held by reference and must outlive the
// routine.
Routine CountSeconds(int& steps) {
    for (++steps; steps < 3; ++steps) co_await Seconds(1);
}

template <class Wait>
Routine Await(Wait wait) {
    co_await wait;
}

TEST_F(TaskTest, RunsItsFirstStepAtOnceAndOutlivesHandleAndScene) {
    int steps = 0;
    std::optional<bool> manual;
    // The handle dies with this statement, yet the routine goes on; false reports an end without a
    // stop.
    Task(CountSeconds(steps)).AddFinished([&](bool stopped) { manual = stopped; });
    EXPECT_EQ(steps, 1);
    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    RunSeconds(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(manual, false);
}

TEST_F(TaskTest, AStoppedCallReportsItsEndWhenItWasDue) {
    std::optional<bool> manual;
    Task task = TaskUtil::DelayCall(0.5F, [] { FAIL(); });
    task.AddFinished([&](bool stopped) { manual = stopped; });
    RunSeconds(0.2);
    task.Stop();
    EXPECT_FALSE(task.Running());
    // 0.2 s are 12 frames; 17 more make 29, one short of the 30 in 0.5 s.
    RunFrames(17);
    EXPECT_EQ(manual, std::nullopt);
    RunFrames();
    EXPECT_EQ(manual, true);
}

TEST_F(TaskTest, APausedTaskStepsInTheFrameAfterItsResume) {
    int steps = 0;
    Task task(CountSeconds(steps));
    task.Pause();
    RunSeconds(3);
    task.Unpause();
    // The wait ran out during the pause, but Unpause itself makes no step.
    EXPECT_EQ(steps, 1);
    RunFrames();
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, ExecuteForSecondsRunsFromZeroToOne) {
    std::vector<float> progress;
    Time::SetScale(18);  // 0.3 s a frame.
    const Task task(
        Await(RoutineUtil::ExecuteForSeconds(1, [&](float t) { progress.push_back(t); })));
    RunFrames(9);
    // The fifth value would be 1.2 and is cut to 1.
    EXPECT_THAT(progress, Pointwise(FloatNear(1e-5F), {0.0F, 0.3F, 0.6F, 0.9F, 1.0F}));
    EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, CustomWaitsEndWithTheirCondition) {
    Ref<SceneObject> first = SceneObject::Create("first");
    // Assigned only after its wait began, so the wait must watch this variable and not a copy.
    Ref<SceneObject> second;
    const std::vector tasks{
        Task(Await(RoutineUtil::WaitForNull(first))),
        Task(Await(RoutineUtil::WaitForNotNull(second))),
        Task(Await(RoutineUtil::WaitForFunc(std::less(), Time::frame, [] { return 3; })))};
    RunFrames(2);
    for (const Task& task : tasks) EXPECT_TRUE(task.Running());
    first->DestroyNow();
    second = SceneObject::Create("second");
    RunFrames();
    for (const Task& task : tasks) EXPECT_FALSE(task.Running());
}

}  // namespace
}  // namespace Tarvo
