#include <algorithm>
#include <chrono>

#include <SDL.h>

#include "bench/allocation_counter.h"
#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/base/log.h"
#include "engine/draw/drawing.h"
#include "engine/draw/screen.h"
#include "engine/raster/batcher.h"
#include "platform/desktop/window.h"
#include "platform/display/presenter.h"
#include "platform/files/temp_folder.h"
#include "platform/system/environment.h"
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

/// Times whole frames, the store's commit included, up to their draw calls, or up to the picture
/// in a window when there is a presenter.
class FrameMeter {
public:
    explicit FrameMeter(Presenter* presenter = nullptr) : presenter_(presenter) {
        milliseconds_.reserve(1 << 16);
    }

    template <class RunFrame>
    void Measure(RunFrame runFrame) {
        const Clock::time_point start = Clock::now();
        runFrame();
        Drawing::BuildList(list_, Screen::size());
        mostDrawCalls_ = std::max(mostDrawCalls_, batcher_.Group(list_).size());
        if (presenter_) {
            SDL_PumpEvents();
            presenter_->Present(list_);
        }
        milliseconds_.push_back(SecondsSince(start) * 1000);
    }

    double Percentile(std::size_t percent) {
        std::ranges::sort(milliseconds_);
        return milliseconds_.at(milliseconds_.size() * percent / 100);
    }

    std::size_t mostDrawCalls() const { return mostDrawCalls_; }

    void Clear() { milliseconds_.clear(); }

    /// The frames that took longer than a beat of 60 a second.
    double lateFrames() const {
        return double(
            std::ranges::count_if(milliseconds_, [](double ms) { return ms > 1000.0 / 60; }));
    }

private:
    Presenter* presenter_;
    DrawList list_;
    Batcher batcher_;
    std::vector<double> milliseconds_;
    std::size_t mostDrawCalls_ = 0;
};

/// A block falls for a while over a full board, is dropped, and merges four times.
void MeasureFullBoard(Driver& driver, benchmark::State& state, Presenter* presenter = nullptr) {
    constexpr int ROUNDS = 30;
    constexpr int FALLING_FRAMES = 50;
    GameData::instance().SetLastClearedGoal(10);

    FrameMeter meter(presenter);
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
        // In a window, the first chain also waits for the pictures that it is the first to show.
        if (round == 0 && presenter) meter.Clear();
    }
    if (presenter) {
        state.counters["windowP99Ms"] = meter.Percentile(99);
        state.counters["windowLateFrames"] = meter.lateFrames();
        return;
    }
    state.counters["medianMs"] = meter.Percentile(50);
    state.counters["p99Ms"] = meter.Percentile(99);
    state.counters["drawCalls"] = double(meter.mostDrawCalls());
    state.counters["fallAllocations"] = double(allocations) / ((ROUNDS - 1) * FALLING_FRAMES);
}

/// The same chains shown in a window of the driver's size, through the engine's own rasteriser,
/// as the game draws without a graphics card. Only where there is a display.
void MeasureFullBoardInWindow(Driver& driver, benchmark::State& state) {
    if (Environment::Variable("DISPLAY").empty()) return;
    const Window window(driver.host().assetFolder() / "icon.png");
    const Vec2i size = Screen::size();
    SDL_SetWindowSize(window.get(), size.x, size.y);
    SDL_ShowWindow(window.get());
    const std::unique_ptr<Presenter> presenter = MakeSoftwarePresenter(window.get());
    MeasureFullBoard(driver, state, presenter.get());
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
    for ([[maybe_unused]] auto _ : state) {
        while (!CanSteer()) Bot::Step(driver);
        MeasureFullBoard(driver, state);
        MeasureFullBoardInWindow(driver, state);
        MeasureBot(driver, state);
    }
}
BENCHMARK(Play)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tarvo
