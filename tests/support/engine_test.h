#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "platform/files/temp_folder.h"
#include "platform/headless/headless_host.h"

namespace Tarvo {

/// Records the log while it exists, and fails the test over any error that was not taken.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// The errors and exceptions, or the warnings, logged since they were last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    int listenerId_;
};

/// An engine on the headless host, with a data folder of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    LogRecorder log;
    TempFolder dataFolder;
    HeadlessHost host{dataFolder.path()};
    Engine engine{host};
};

}  // namespace Tarvo
