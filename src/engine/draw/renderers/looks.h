#pragma once

namespace Tarvo {

class Canvas;
class Renderer;

/// Draws a renderer that has a material in the look of that material's shader. It leaves the
/// canvas's state changed.
void DrawWithMaterial(Renderer& renderer, Canvas& canvas);

}  // namespace Tarvo
