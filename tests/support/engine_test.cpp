/*
 * Drives the engine by simulated time, with calendar and frames in step, and keeps what it logs
 * for a test to take or fail on.
 */
#include "support/engine_test.h"

#include <cmath>

namespace Tarvo {

LogRecorder::LogRecorder()
    : listenerId_(
          Log::AddListener([this](const std::string& message, const std::string&, LogType type) {
              if (type == LogType::Error || type == LogType::Exception) errors_.push_back(message);
              if (type == LogType::Warning) warnings_.push_back(message);
          })) {}

LogRecorder::~LogRecorder() {
    Log::RemoveListener(listenerId_);
    EXPECT_THAT(errors_, testing::IsEmpty()) << "The test logged errors that it did not expect";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        host.AdvanceCalendar(FRAME);
        engine.RunFrame(FRAME);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds, as a quotient just under a whole number would lose a frame to the cast; 0.25 seconds
    // make 15 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

}  // namespace Tarvo
