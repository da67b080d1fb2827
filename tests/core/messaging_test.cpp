/*
 * Pins the order and the bookkeeping of two ways to send messages: a relay that holds its own
 * listeners, and a static event bus that selects them by type, tag and parameter. Listeners append
 * a letter to one string, so a single comparison shows who was called and in which order. Other
 * tests tie listeners to scene objects and check that they fall silent when the object is disabled
 * or destroyed.
 */
#include "core/messaging/event_bus_subscriber.h"
#include "core/messaging/relay.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RelayTest : public EngineTest {
protected:
    Action Says(char letter) {
        return [this, letter] { heard += letter; };
    }

    Relay<> relay;
    std::string heard;
};

TEST_F(RelayTest, CallsTheNewestFirstAndOneTimeListenersLast) {
    for (const char letter : {'A', 'B', 'C'}) relay.link().AddListener(Says(letter));
    for (const char letter : {'D', 'E'}) relay.link().AddOnce(Says(letter));
    relay.Dispatch();
    relay.Dispatch();
    // The first dispatch gives "CBAED", newest first within each group. The one-time listeners are
    // then gone, so the second adds "CBA".
    EXPECT_EQ(heard, "CBAEDCBA");
}

TEST_F(RelayTest, HoldsADuplicateOnlyWhenAsked) {
    // One Action is kept and passed again, so that the relay can recognise it as a duplicate.
    const Action listener = Says('A');
    EXPECT_TRUE(relay.AddListener(listener));
    EXPECT_FALSE(relay.AddListener(listener));
    EXPECT_FALSE(relay.BindListener(listener));
    EXPECT_TRUE(relay.AddListener(listener, true));
    EXPECT_TRUE(relay.AddOnce(listener));
    // Removes one of the two lasting entries. The other and the one-time entry remain, hence "AA".
    EXPECT_TRUE(relay.RemoveListener(listener));
    relay.Dispatch();
    EXPECT_EQ(heard, "AA");
}

TEST_F(RelayTest, ABindingThatComesBackIsTheNewest) {
    IRelayLink<>& link = relay.link();
    EXPECT_EQ(&link, &relay.link());
    auto bound = link.BindListener(Says('A'));
    IRelayBinding& binding = *bound;
    link.AddListener(Says('B'));
    EXPECT_EQ(binding.listenerCount(), 2);
    // Enable reports whether the state changed, so enabling an active binding gives false.
    EXPECT_FALSE(binding.Enable(true));
    EXPECT_TRUE(binding.Enable(false));
    relay.Dispatch();
    EXPECT_TRUE(binding.Enable(true));
    relay.Dispatch();
    // The first dispatch, with the binding off, gives "B". Enabled again, A counts as newer than B
    // and adds "AB".
    EXPECT_EQ(heard, "BAB");
}

TEST_F(RelayTest, ListenersMayChangeTheListsDuringADispatch) {
    // Being the newest, this listener runs first. It removes itself and adds N, which is not heard
    // until the next dispatch. The one-time listener it adds runs before X and clears the
    // remaining one-time listeners, so X stays silent: "A", then "NA".
    Action leaving = [&] {
        relay.RemoveListener(leaving);
        relay.AddListener(Says('N'));
        relay.AddOnce([&] { relay.RemoveAll(false, true); });
    };
    relay.AddOnce(Says('X'));
    relay.AddListener(Says('A'));
    relay.AddListener(leaving);
    relay.Dispatch();
    relay.Dispatch();
    EXPECT_EQ(heard, "ANA");

    // Emptying the lasting listeners from within one of them ends the dispatch with out_of_range.
    relay.AddListener([&] { relay.RemoveAll(); });
    EXPECT_THROW(relay.Dispatch(), std::out_of_range);
}

TEST_F(RelayTest, DropsTheListenerOfADestroyedObject) {
    SceneObject& owner = SceneObject::Create("owner");
    // The Action carries its owner, and the relay drops it once the owner is destroyed, without
    // calling it.
    relay.AddListener({&owner, [] { FAIL(); }});
    owner.DestroyNow();
    relay.Dispatch();
    EXPECT_EQ(relay.listenerCount(), 0);
}

// The value 7 lets the test below dispatch a plain int with the same number but another type.
enum class Door { Opened = 7 };

class EventBusTest : public EngineTest {
protected:
    EventCallback<Door> Says(char letter) {
        return [this, letter](Door) { heard += letter; };
    }

    std::string heard;
};

TEST_F(EventBusTest, ReachesOnlyTheMatchingTypeTagAndKind) {
    // Subscribed twice, the callback is called twice: the bus keeps duplicates.
    const EventCallback<Door> twice = Says('A');
    EventBus::Subscribe(twice);
    EventBus::Subscribe(twice);
    EventBus::Subscribe("back", Says('B'));
    EventBus::Subscribe(EventParamCallback<Door>(
        [this](Door, const std::any& param) { heard += std::any_cast<char>(param); }));

    EventBus::Dispatch(Door::Opened);
    EventBus::Dispatch(Door::Opened, 'p');
    // An empty parameter counts as none, so this reaches the same listener as the line after it.
    EventBus::Dispatch("back", Door::Opened, {});
    EventBus::Dispatch("back", Door::Opened);
    EXPECT_EQ(heard, "AApBB");
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());

    // The number matches Door::Opened but the type does not, so nobody hears it and a warning is
    // logged. After Clear the real event fares the same, hence two equal warnings.
    EventBus::Dispatch(7);
    EventBus::Clear();
    EventBus::Dispatch(Door::Opened);
    const auto unsent =
        HasSubstr("EventBus.Dispatch failed to send: (tag:default, action:7, param:)");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(unsent, unsent));
}

TEST_F(EventBusTest, EveryBindingFollowsItsObject) {
    SceneObject& object = SceneObject::Create("listener");
    EventBusExtension::BindUntilDestroy(object, Says('A'));
    EventBusExtension::BindUntilDestroy(object, Says('B'));
    EventBusExtension::BindUntilDisable(object, Says('C'));

    // Silences C alone; A and B last until the object is destroyed. The dispatches give "AB",
    // "ABC" and nothing.
    object.SetActive(false);
    EventBus::Dispatch(Door::Opened);
    object.SetActive(true);
    EventBus::Dispatch(Door::Opened);
    object.DestroyNow();
    EventBus::Dispatch(Door::Opened);
    EXPECT_EQ(heard, "ABABC");
}

}  // namespace
}  // namespace Tarvo
