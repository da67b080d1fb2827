/*
 * Checks signals, timers, state machines and procedures by the order in which their callbacks run.
 * Story supplies the means: Tell makes an action that appends words to one shared string, and
 * NodeNamed makes a node that writes "+name" on entering and "-name" on leaving. Comparing that
 * string covers both which callbacks ran and when. Refused steps write nothing to it and are found
 * in the log instead.
 */
#include <thread>

#include "core/fsm/procedure.h"
#include "core/messaging/signals.h"
#include "core/time/timers.h"
#include "support/engine_test.h"

namespace Tarvo {

// Listeners are also added by the text "Tarvo.DoorOpened", so these types stand directly in Tarvo
// and not in the unnamed namespace.
struct DoorOpened : ASignal<> {};
struct GuestsCame : ASignal<int> {};

namespace {

using namespace FSM;
using testing::ElementsAre;

class Story : public EngineTest {
protected:
    struct Node : BaseDelegateFsmNode {
        Node(const std::string& name, Action onEnter, Action onExit)
            : BaseDelegateFsmNode(std::move(onEnter), std::move(onExit)) {
            SetName(name);
        }
    };

    Action Tell(const std::string& words) {
        return [this, words] { story += words; };
    }
    std::shared_ptr<Node> NodeNamed(const std::string& name) {
        return std::make_shared<Node>(name, Tell("+" + name), Tell("-" + name));
    }

    std::string story;
};

using Signals = Story;
using StateMachine = Story;

TEST_F(Signals, CallListenersInOrderAndRemoveTheNewestOfEqualOnes) {
    auto& opened = Signal::Get<DoorOpened>();
    opened.Dispatch();
    const Action a = Tell("a");
    opened.AddListener(a);
    // Adding during a dispatch must not disturb the round under way: "late" is missing from the
    // result.
    opened.AddListener([&] { opened.AddListener(Tell("late")); });
    Signal::AddListenerToHash("Tarvo.DoorOpened", Tell("b"));
    opened.AddListener(a);
    // The action equals two of the listeners. Taking out the newer gives "ab"; taking out the
    // older would give "ba".
    Signal::RemoveListenerFromHash("Tarvo.DoorOpened", a);
    opened.Dispatch();
    EXPECT_EQ(story, "ab");
}

TEST_F(Signals, AreBoundOnceAndTakeListenersByNameOnlyWithoutArguments) {
    SignalHub hub;
    hub.Bind<GuestsCame>().AddListener([this](int count) { story += std::to_string(count); });
    // The signal carries an int, which an action without arguments cannot take, so this listener
    // is not added. An unknown name is passed over as well, and neither case is logged.
    hub.AddListenerToHash("Tarvo.GuestsCame", Tell("wrong"));
    hub.AddListenerToHash("Nobody", Tell("wrong"));
    // A second Bind logs an error but returns the signal that already exists, with its listener.
    hub.Bind<GuestsCame>().Dispatch(3);
    EXPECT_EQ(story, "3");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Signal already registered for type Tarvo.GuestsCame"));
}

TEST(Multicast, LosesNoListenerThatThreadsAddTogether) {
    Multicast<> event;
    // A plain int is enough, because the threads just add listeners; the counting happens after
    // they have joined.
    int calls = 0;
    const auto addMany = [&] {
        for (int i = 0; i < 200; ++i) event.Add([&calls] { ++calls; });
    };
    std::array threads = {std::thread(addMany), std::thread(addMany), std::thread(addMany)};
    for (std::thread& thread : threads) thread.join();
    event();
    EXPECT_EQ(calls, 600);
}

TEST(Timers, FireStrictlyAfterTheirTimesAndAgainAfterAReset) {
    // Each mark is one update of 0.5 s. A time of 1 is reached at the second update but passed at
    // the third, hence "..x". The repeating timer first waits 0.5 + 1 s, firing at 2.0, and then
    // counts anew from there: a further 1 s is passed at 3.5.
    const std::pair<std::shared_ptr<TimerBase>, std::string> cases[] = {
        {std::make_shared<OnceTimer>(1), "..x....."},
        {std::make_shared<RepeatTimer>(0.5F, 1), "...x..x."},
        {std::make_shared<DurationTimer>(0.5F, 1), ".xx....."},
        {std::make_shared<ForeverTimer>(1), "..xxxxxx"}};
    for (const auto& [timer, expected] : cases) {
        // The second run shows that a reset revives even a killed timer and gives the same
        // pattern.
        for (int run = 0; run < 2; ++run) {
            std::string fired;
            while (fired.size() < expected.size()) {
                fired += timer->Update(0.5F) ? 'x' : '.';
                timer->Pause();
                // Time given during a pause is neither fired on nor counted, or the marks after it
                // would shift.
                EXPECT_FALSE(timer->Update(9));
                timer->Resume();
            }
            EXPECT_EQ(fired, expected);
            EXPECT_EQ(timer->remain(), 0);
            timer->Kill();
            timer->Reset();
            EXPECT_GT(timer->remain(), 0);
        }
    }
}

TEST_F(StateMachine, ExitsBeforeItEntersAndRemembersOneNode) {
    FiniteStateMachine machine;
    const auto b = NodeNamed("B");
    // These replace the actions from NodeNamed. On entering, the previous name is already A; on
    // leaving, the current name is still B.
    b->WithEnter([&] { story += "+B<" + machine.prevNodeName(); })
        .WithExit([&] { story += "-" + machine.currNodeName(); })
        .WithUpdate([&](float) { story += "."; })
        .WithHandleMessage([&](const std::any& mark) { story += std::any_cast<char>(mark); });
    machine.AddNode(NodeNamed("A"));
    machine.AddNode(b);

    machine.Run("X");
    machine.Update(1);
    EXPECT_THROW(machine.RevertToPreviousNode(), std::invalid_argument);
    // Set puts the machine in A without calling its enter action, so the story starts with "-A".
    machine.Set("A");
    machine.Transition("B");
    machine.Transition("Y");
    machine.Update(1);
    machine.HandleMessage('!');
    machine.RevertToPreviousNode();
    // One node is remembered, so a second revert goes back to B and not further into the past.
    machine.RevertToPreviousNode();
    EXPECT_EQ(story, "-A+B<A.!-B+A-A+B<A");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not found entry node : X", "Can not found node Y"));
}

TEST_F(StateMachine, KeepsToItsGraph) {
    FiniteStateMachine machine;
    for (const char* name : {"A", "B", "G"}) machine.AddNode(NodeNamed(name));
    const auto fromA = std::make_shared<std::vector<std::string>>();
    // The machine shares this list, so names pushed later count at once. It is empty now, and the
    // first move to B is refused.
    machine.graph.emplace("G").AddTransition("A", fromA);

    machine.Run("A");
    machine.Transition("B");
    fromA->push_back("B");
    machine.Transition("B");
    machine.Transition("G");
    machine.Set("A");
    // G, the name that the graph was made with, can be reached from A although the list holds just
    // B. From B it was refused, as B has no entry in the graph.
    machine.Transition("G");
    EXPECT_EQ(story, "+A-A+B-A+G");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Not found graph node B"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Can not transition A to B", "Can not transition B to G"));
}

TEST_F(StateMachine, AProcedureStopsAtBothEnds) {
    Procedure procedure;
    procedure.Run();
    const auto a = NodeNamed("A");
    // The second A is refused with a warning, so the order is A, B.
    for (const auto& node : {a, a, NodeNamed("B")}) procedure.AddNode(node);
    procedure.Run();
    procedure.SwitchLast();
    procedure.SwitchNext();
    procedure.SwitchNext();
    procedure.SwitchLast();
    // Steps past either end warn and leave the node as it is, without a new exit or enter.
    EXPECT_EQ(story, "+A-A+B-B+A");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Procedure system dont has any node.", "Node A already existed",
                            "Current node A is begin node.", "Current node B is end node."));
}

}  // namespace
}  // namespace Tarvo
