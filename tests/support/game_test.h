#pragma once

#include <cstdlib>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "storage/game/game_data.h"
#include "support/engine_test.h"

namespace Tarvo {

/// A number that a longer run sets in the environment, or else `fallback`.
inline int TestSetting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// The game's options for a test that plays on `dataFolder`.
inline HeadlessOptions PlayOptions(const std::filesystem::path& dataFolder,
                                   std::uint64_t seed = 1) {
    HeadlessOptions options;
    options.dataFolder = dataFolder;
    options.seed = seed;
    return options;
}

/// The whole game on the driver, with a data folder of its own. A logged error fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(std::uint64_t seed = 1) : driver(PlayOptions(folder.path(), seed)) {}

    /// Runs frames until `isDone`; throws when that takes longer than `seconds` of game time.
    template <class Predicate>
    void RunUntil(Predicate isDone, const std::string& what, int seconds = 20) {
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > seconds * 60) {
                throw std::runtime_error("Waited in vain for " + what + " with the panels " +
                                         testing::PrintToString(OpenPanels()));
            }
            driver.RunFrames();
        }
    }

    static std::string TopPanel() { return OpenPanels().empty() ? "" : OpenPanels().back(); }

    void WaitForButton(const std::string& name) {
        RunUntil([&] { return CanClick(name); }, name);
    }
    void WaitForPanel(const std::string& name) {
        RunUntil([&] { return TopPanel() == name; }, name);
    }

    /// Clicks the button as soon as a tap reaches it.
    void Click(const std::string& name) {
        WaitForButton(name);
        driver.Click(name);
    }

    /// Launches as a player who has been asked for consent before.
    void GoToTitle() {
        driver.Set("_AGREEMENT_SHOW", 1);
        WaitForButton("btnPlay");
    }

    /// Sits through the placeholder video that is opening, and closes it.
    void WatchVideo() {
        WaitForButton("btnAdClose");
        driver.RunFrames(190);
        driver.Click("btnAdClose");
    }

    /// All that has been reported to analytics, one line of JSON an event.
    std::string Analytics() const {
        return ReadFile(folder.path() / "analytics.jsonl").value_or("");
    }

    LogRecorder log;
    TempFolder folder;
    Driver driver;
};

}  // namespace Tarvo
