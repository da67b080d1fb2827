#pragma once

#include <algorithm>

#include "engine/widgets/tweeners/widget_tweener.h"
#include "support/game_test.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/util/widget_util.h"

namespace Tarvo {

/// The whole game, with the steps that lead through its menus.
class MenuTest : public GameTest {
protected:
    static GameData& data() { return GameData::instance(); }

    /// Clicks a button and waits until the panel that it opens takes taps.
    void Open(const std::string& button, const std::string& panel) {
        Click(button);
        WaitUntilOpen(panel);
    }

    void WaitUntilOpen(const std::string& panel) {
        WaitForPanel(panel);
        RunUntil([] { return UINavigationController::instance()->topPanel()->isOpened(); }, panel);
    }

    /// Clicks a button that closes the top panel, and waits until that is gone.
    void Dismiss(const std::string& button = "btnClose") {
        const std::string closing = TopPanel();
        Click(button);
        RunUntil([&] { return TopPanel() != closing; }, closing + " to close");
    }

    /// Goes back to a panel below, and waits until it has faded in again.
    void BackTo(const std::string& panel) {
        driver.Back();
        WaitForPanel(panel);
        WaitUntilShown();
    }

    /// Waits until every tweener of the top panel that runs once has run.
    void WaitUntilShown() {
        RunUntil(
            [] {
                const auto top = UINavigationController::instance()->topPanel();
                return std::ranges::none_of(
                    WidgetUtil::GetTweeners(top->object()), [](const WidgetTweener* tweener) {
                        return tweener->enabled() && tweener->style == WidgetTweener::Style::Once;
                    });
            },
            TopPanel() + " to show");
    }

    void LeaveVideoEarly() {
        Click("btnAdClose");
        driver.RunFrames(60);
    }

    static std::string Reported(const std::string& button) {
        return R"("button":")" + button + '"';
    }
};

}  // namespace Tarvo
