#include <algorithm>
#include <chrono>

#include "bench/allocation_counter.h"
#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/base/log.h"
#include "engine/draw/drawing.h"
#include "engine/draw/screen.h"
#include "engine/raster/batcher.h"
#include "platform/system/temp_folder.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// 24 blocks, as many as rest without ending the run, but for one cell. The first block served
/// into that cell sets off a chain down its column.
std::string FullBoard() {
    std::string units;
    for (int x = 0; x < 5; ++x) {
        for (int y = x == 2 ? 3 : 2; y < 7; ++y) {
            const int level = x == 2 ? y - 2 : 6 + (x + y) % 2 + x % 2 * 2;
            units += fmt::format("0;{}:{}:{},", level, x, y);
        }
    }
    return fmt::format("style?|4|11|0|1|3480||{}||0:1|1|0", units);
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Times whole frames, the store's commit included, up to their draw calls.
class FrameMeter {
public:
    FrameMeter() { milliseconds_.reserve(1 << 16); }

    template <class RunFrame>
    void Measure(RunFrame runFrame) {
        const Clock::time_point start = Clock::now();
        runFrame();
        Drawing::BuildList(list_, Screen::size());
        mostDrawCalls_ = std::max(mostDrawCalls_, batcher_.Group(list_).size());
        milliseconds_.push_back(SecondsSince(start) * 1000);
    }

    double Percentile(std::size_t percent) {
        std::ranges::sort(milliseconds_);
        return milliseconds_.at(milliseconds_.size() * percent / 100);
    }

    std::size_t mostDrawCalls() const { return mostDrawCalls_; }

private:
    DrawList list_;
    Batcher batcher_;
    std::vector<double> milliseconds_;
    std::size_t mostDrawCalls_ = 0;
};

/// A block falls for a while over a full board, is dropped, and merges four times.
void MeasureFullBoard(Driver& driver, benchmark::State& state) {
    constexpr int ROUNDS = 30;
    constexpr int FALLING_FRAMES = 50;
    GameData::instance().SetLastClearedGoal(10);

    FrameMeter meter;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) meter.Measure([&] { driver.RunFrames(); });
    };
    std::int64_t allocations = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        GameData::instance().SetUserLevelProgress(0);
        driver.Load(FullBoard());
        while (!CanSteer()) driver.RunFrames();
        run(10);

        const std::int64_t before = AllocationCounter::total();
        run(FALLING_FRAMES);
        if (round > 0) allocations += AllocationCounter::total() - before;

        meter.Measure([&] { driver.Press(driver.CellPoint(2, 3)); });
        meter.Measure([&] { driver.Release(); });
        run(180);
    }
    state.counters["medianMs"] = meter.Percentile(50);
    state.counters["p99Ms"] = meter.Percentile(99);
    state.counters["drawCalls"] = double(meter.mostDrawCalls());
    state.counters["fallAllocations"] = double(allocations) / ((ROUNDS - 1) * FALLING_FRAMES);
}

/// How many times faster than real time the bot plays.
void MeasureBot(Driver& driver, benchmark::State& state) {
    constexpr int FRAMES = 18'000;
    const Clock::time_point start = Clock::now();
    driver.PlayByItself(FRAMES);
    state.counters["botSpeed"] = FRAMES * Driver::FRAME / SecondsSince(start);
}

/// The whole game starts only once in a process, so one run takes all the figures.
void Play(benchmark::State& state) {
    const TempFolder folder;
    HeadlessOptions options;
    options.dataFolder = folder.path();
    Log::SetVerbose(false);
    Driver driver(options);
    for (auto _ : state) {
        while (!CanSteer()) Bot::Step(driver);
        MeasureFullBoard(driver, state);
        MeasureBot(driver, state);
    }
}
BENCHMARK(Play)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tarvo
