#pragma once

#include <cstdint>
#include <span>

#include "engine/draw/pictures/image.h"

namespace Tarvo {

class Camera;
class Display;
struct DrawList;

/// Turns the scene into pictures.
namespace Drawing {

/// The frame loop's step. It does nothing while the display cannot be seen, and presents nothing
/// when the picture is the one already shown.
void DrawFrame(Display& display);

/// The number of frames that have reached their drawing step, whether or not they were seen.
std::int64_t drawingSteps();

/// Replaces `list` with what the enabled cameras show on a surface of `size` pixels.
void BuildList(DrawList& list, Vec2i size);

/// The screen's picture as the scene stands now, drawn without a graphics card.
Image Capture();

/// An off-screen picture of any size that `cameras`, enabled or not, draw into in the given order.
/// Where they draw nothing it has the colour `background`.
Image Capture(std::span<Camera* const> cameras, Vec2i size, Color background = Colors::BLACK);

}  // namespace Drawing

}  // namespace Tarvo
