#pragma once

namespace Tarvo {

class SceneObject;

// The scenes' root panels, each built on `root`.
void BuildSplash(SceneObject& root);
void BuildTitle(SceneObject& root);

}  // namespace Tarvo
