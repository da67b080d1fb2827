/*
 * Checks how a PropertyData tells its listeners of a change and how a DataContext keeps such
 * properties under keys. Listener notes a change as "old>new", so the expected lists show the
 * order as well as what stayed silent. A listener hangs on the property object, not on the key.
 */
#include "storage/context/data_context.h"

#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
/// Each game has its own contexts.
using DataContextTest = EngineTest;

struct Listener : Object {
    void Hear(const DataValue& now, const DataValue& old) {
        heard.push_back(old.ToString() + ">" + now.ToString());
    }

    std::vector<std::string> heard;
};

TEST(PropertyData, RaisesOnlyForADifferentValueOrKind) {
    Listener listener;
    PropertyDataOf<int> property;
    property.onValueChanged.Add({&listener, &Listener::Hear});
    EXPECT_EQ(property.Get(), 0);
    // The empty value equals the unset one and raises nothing. 5.0F prints like 5 but is another
    // kind, hence "5>5"; the repeats are silent.
    for (const DataValue& value : std::vector<DataValue>{{}, 5, 5, 5.0F, "a", "a"}) {
        property.SetValue(value);
    }
    EXPECT_THAT(listener.heard, ElementsAre(">5", "5>5", "5>a"));
}

TEST(PropertyData, CallsOldestFirstWhateverTheListenersDo) {
    LogRecorder log;
    PropertyData property;
    std::string order;
    auto doomed = std::make_unique<Listener>();
    ValueChangedDelegate once = [&](const DataValue&, const DataValue&) {
        order += "a";
        property.onValueChanged.Remove(once);
        doomed.reset();
        throw std::runtime_error("burnt");
    };
    const ValueChangedDelegate twice = [&](const DataValue&, const DataValue&) { order += "b"; };
    // The first change runs b, then a, which removes itself, destroys the third listener and
    // throws. The third is skipped, the last b still runs and the exception is logged.
    // Remove(twice) then takes only one of the two equal entries, so the second change adds a
    // single b.
    for (const auto& listener : {twice, once, {doomed.get(), &Listener::Hear}, twice}) {
        property.onValueChanged.Add(listener);
    }
    property.SetValue(1);
    property.onValueChanged.Remove(twice);
    property.SetValue(2);
    EXPECT_EQ(order, "babb");
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(DataContextTest, RegistersUpdatesAndReplacesProviders) {
    struct Pantry : DataContextOf<Pantry> {
        void Init() override { AddData("EGGS", std::make_shared<PropertyData>(1)); }
    };
    Pantry& pantry = Pantry::instance();
    EXPECT_EQ(DataContext::context(), &pantry);

    Listener listener;
    pantry.GetData("EGGS")->onValueChanged.Add({&listener, &Listener::Hear});
    // By default the new value goes into the property already there, and its listener hears it.
    // With false the property itself is replaced, so the 4 reaches one that nobody listens to.
    pantry.AddData("EGGS", std::make_shared<PropertyData>(2));
    pantry.AddData("EGGS", std::make_shared<PropertyData>(3), false);
    pantry.SetData("EGGS", 4);
    EXPECT_THAT(listener.heard, ElementsAre("1>2"));
    pantry.SetData("MILK", 1);
    EXPECT_EQ(pantry.GetData("MILK"), nullptr);
}

}  // namespace
}  // namespace Tarvo
