/*
 * Checks a list of widget callbacks: how parameters reach them, how entries are matched and
 * removed, and what a run does when its callbacks change the list, throw or destroy their owners.
 * Each test collects the calls in an Opener's string and compares it at the end.
 */
#include "engine/widgets/widget_callback.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace Tarvo {
namespace {

struct Opener : Object {
    void Listen(WidgetCallbackList& list) { list.AddOnce(NAMED_CALLBACK(OnResult)); }
    void OnResult(int amount, const std::string& unit) { calls += std::to_string(amount) + unit; }
    void OnPlain() { calls += "plain"; }

    std::string calls;
};

TEST(WidgetCallbackTest, SlotsCarryTheResultToThoseThatTakeIt) {
    Opener opener;
    WidgetCallbackList list;
    opener.Listen(list);
    list.Add({&opener, &Opener::OnPlain});
    list.Add({&opener, &Opener::OnPlain});
    // Slot 1 stays unset and adds nothing to the text. The first run gives "7plain" and the second
    // only "plain", because the one-time entry is gone and the repeated Add made no second entry.
    list.SetParameter(0, 7);
    list.Execute();
    list.Execute();
    EXPECT_EQ(opener.calls, "7plainplain");

    // A newly built callback finds the stored one, as they are matched by owner and method.
    list.Remove({&opener, &Opener::OnPlain});
    EXPECT_TRUE(list.empty());
}

TEST(WidgetCallbackTest, WrongTypeIsReportedByNameAndPassesTheDefault) {
    std::string logged;
    const int listener =
        Log::AddListener([&](const std::string& line, auto&&...) { logged = line; });
    Opener opener;
    WidgetCallbackList list;
    opener.Listen(list);
    // A bool is not converted to the int parameter: 0 arrives instead of 1, while the string in
    // slot 1 still gets through.
    list.SetParameter(0, true);
    list.SetParameter(1, std::string("kg"));
    list.Execute();
    // The listener refers to a local string, so it has to go before the test returns.
    Log::RemoveListener(listener);
    EXPECT_EQ(opener.calls, "0kg");
    EXPECT_NE(logged.find("OnResult"), std::string::npos);
}

TEST(WidgetCallbackTest, SurvivesChangesDuringTheRun) {
    Opener opener;
    auto doomed = std::make_unique<Opener>();
    auto list = std::make_unique<WidgetCallbackList>();
    // The first run skips the removed entry and the one whose owner died, goes on after the
    // exception to add "a", and leaves the two new entries for the next run. That one adds the
    // second "a", then deletes the list from within, so "late" is never reached.
    list->AddOnce([&] {
        doomed.reset();
        list->Remove({&opener, &Opener::OnPlain});
        list->Add([&] { list.reset(); });
        list->Add([&] { opener.calls += "late"; });
        throw std::runtime_error("fault");
    });
    list->Add({&opener, &Opener::OnPlain});
    list->Add({doomed.get(), [&] { opener.calls += "doomed"; }});
    list->Add([&] { opener.calls += "a"; });
    list->Execute();
    ASSERT_TRUE(list);
    list->Execute();
    EXPECT_FALSE(list);
    EXPECT_EQ(opener.calls, "aa");
}

}  // namespace
}  // namespace Tarvo
