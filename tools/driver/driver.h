#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "content/game.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/program/options.h"

namespace Tarvo {

/// A command that cannot be carried out now. The game is as it was before the command.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game without a window, on a stepped clock, touched as a finger would touch it. Points
/// are window pixels from the top left. What the screen shows is read with `on_screen.h`.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;

    using Starter = std::function<void(Engine&)>;

    /// `start` runs with the first frame. Throws `HostError` or `UsageError` for bad options.
    explicit Driver(const HeadlessOptions& options, Starter start = StartGame);

    HeadlessHost& host() { return host_; }

    /// The frames run so far.
    std::int64_t frame() const { return frame_; }
    /// The error lines logged since the driver began, including those of opening the store.
    int errorsLogged() const { return Log::errorCount() - errorsBefore_; }

    /// Writes a guarded integer preference. Only before the first frame, which reads them.
    void Set(const std::string& key, int value);

    void RunFrames(int count = 1);
    /// One frame that comes `seconds` after the last, as a frame does in a window after a long
    /// one.
    void RunFrame(double seconds);

    /// One frame each.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Back();
    void Background();
    void Foreground();

    /// A press and a release.
    void Tap(Vec2 point);

    /// Where that cell of the board is; columns count from the left and rows from the top.
    Vec2 CellPoint(int x, int y);
    void TapCell(int x, int y) { Tap(CellPoint(x, y)); }

    /// Taps the middle of one of the `ReachableButtons`.
    void Click(std::string_view name);

    /// Moves the calendar clock forward.
    void AdvanceClock(double seconds);

    /// Stores a saved game status and runs frames until a new game scene, which will read it, is
    /// there.
    void Load(const std::string& status);

    /// Leaves that many frames to the `Bot`.
    void PlayByItself(int frames);

    /// Writes the screen as a PNG.
    void Shot(const std::filesystem::path& file);

private:
    Vec2 Flipped(Vec2 point);
    void RequireFinger() const;
    void RequireForeground() const;

    /// Counted before the host, whose store may already fail to save.
    int errorsBefore_ = Log::errorCount();
    HeadlessHost host_;
    Engine engine_{host_};
    Starter start_;
    std::int64_t frame_ = 0;
    /// Where the finger is on the screen while it is down.
    std::optional<Vec2> finger_;
};

}  // namespace Tarvo
