#pragma once

namespace Tarvo {

class SceneObject;
struct Kitchen;

// The scenes' root panels, each built on `root`.
void BuildSplash(SceneObject& root);
void BuildTitle(SceneObject& root);
void BuildGame(SceneObject& root, const Kitchen& kitchen);

}  // namespace Tarvo
