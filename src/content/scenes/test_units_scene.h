#pragma once

namespace Tarvo {

class SceneObject;

/// A developer's scene that pages through the blocks of all levels. The game never opens it. It
/// needs the units' templates and the language table.
void BuildTestUnitsScene(SceneObject& root);

}  // namespace Tarvo
