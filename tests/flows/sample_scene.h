#pragma once

namespace Tarvo {

class Engine;

/// Launches the scene "Sample": a sprite, a label, a button that counts its clicks in the
/// preference "sample_clicks", and a scrolling list.
void StartSampleScene(Engine& engine);

}  // namespace Tarvo
