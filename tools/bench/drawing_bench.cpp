/*
 * Times whole frames on the headless host, either up to the draw list or on to the software
 * picture. BuildBoard fills a scene with crates, and each benchmark adds its own sprites before it
 * runs the engine and gathers the list. Two frames run ahead of the allocation counter, so that
 * what only the first frames do stays out of the figures.
 */
#include <cmath>

#include <fmt/format.h>

#include "bench/allocation_counter.h"
#include "bench/bench_engine.h"
#include "engine/base/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/draw/renderers/sorting_group.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/raster/batcher.h"
#include "engine/raster/frame_buffer.h"
#include "engine/text/world_label.h"

namespace Tarvo {
namespace {

constexpr Vec2i WINDOW{540, 960};
constexpr int COLUMNS = 5;
constexpr int ROWS = 8;

/// Swings its object round the place where it began.
class Sway : public Component {
    void OnBeforeFirstFrame() override { home_ = transform().localPosition(); }

    void OnFrame() override {
        // The place is part of the phase, so crates side by side are out of step. Sine and cosine
        // together lead the object round a circle of radius 0.05 about its home.
        const float phase = float(Time::now()) * 5 + home_.x + home_.y;
        transform().SetLocalPosition(home_ + Vec3(std::sin(phase), std::cos(phase), 0) * 0.05f);
    }

    Vec3 home_;
};

SpriteRenderer& AddSprite(SceneObject& parent, Vec3 position, std::string_view name) {
    auto& renderer = parent.AddChild("sprite", position).Add<SpriteRenderer>();
    renderer.SetSprite("game", name);
    return renderer;
}

/// A full board: every crate is a sorting group of a shadow, a face and an outlined number.
SceneObject& BuildBoard(int movingCrates) {
    SceneObject& board = SceneObject::Create("board");
    board.Add<Camera>();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        // Levels run from 1 to 11 and start again, so the labels read 2, 4 and so on up to 2048.
        const int level = i % 11 + 1;
        const std::string picture = fmt::format("Crate_{:03}", i % 2 + 1);
        // Crate 0 stands at (-2, -4) and crate 39 at (2, 3).
        SceneObject& crate = board.AddChild("crate", {i % COLUMNS - 2, i / COLUMNS - 4, 0});
        crate.Add<SortingGroup>().sortingOrder = i + 1;
        if (i < movingCrates) crate.Add<Sway>();
        AddSprite(crate, {0, -0.05f, 0}, picture).color = Colors::BLACK.WithAlpha(0.3f);
        AddSprite(crate, {}, picture);
        auto& label = crate.AddChild("number", {0, -0.25f, 0}).Add<WorldLabel>();
        label.text = std::to_string(1 << level);
        label.style = {.size = 38, .outline = 4};
    }
    return board;
}

/// A whole frame of 100 moving sprites and 40 labels, up to the finished draw list.
void SpritesAndLabels(benchmark::State& state) {
    BenchEngine game;
    SceneObject& board = BuildBoard(COLUMNS * ROWS);
    // The 40 crates hold two sprites each, which makes 80; these 20 bring the sum to 100. They sit
    // in four rows close above the board, at heights from 4 to 4.6.
    for (int i = 0; i < 20; ++i) {
        const int row = i / COLUMNS;
        AddSprite(board, {i % COLUMNS - 2, 4 + 0.2f * float(row), 0}, "Crate_001")
            .object()
            .Add<Sway>();
    }
    DrawList list;
    const auto frame = [&] {
        game.RunFrame();
        Drawing::BuildList(list, WINDOW);
    };
    frame();
    frame();
    state.counters["quads"] = double(list.quads.size());
    state.counters["drawCalls"] = double(Batcher().Group(list).size());

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto _ : state) frame();
}
BENCHMARK(SpritesAndLabels)->Unit(benchmark::kMicrosecond);

/// Software frames of a full board over two screen-filling layers. The arguments are how many
/// crates move and whether every pixel is drawn again.
void RasterizedBoard(benchmark::State& state) {
    BenchEngine game;
    SceneObject& board = BuildBoard(int(state.range(0)));
    // The second layer is half transparent, so it has to be blended with what lies beneath it.
    for (const float alpha : {1.0f, 0.5f}) {
        SpriteRenderer& backdrop = AddSprite(board, {}, "Crate_001");
        backdrop.size = DESIGN_SIZE / DESIGN_UNITS_PER_WORLD_UNIT;
        backdrop.color.a = alpha;
    }
    DrawList list;
    FrameBuffer picture;
    const auto frame = [&] {
        game.RunFrame();
        Drawing::BuildList(list, WINDOW);
        if (state.range(1) != 0) picture.Invalidate();
        picture.Update(list);
    };
    frame();
    frame();

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto _ : state) frame();
}
// The first two runs differ only in how many crates sway, the last two only in whether the picture
// is invalidated, so each pair shows the cost of one thing.
BENCHMARK(RasterizedBoard)
    ->ArgNames({"moving", "whole"})
    ->Args({1, 0})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvo
