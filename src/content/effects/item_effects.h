#pragma once

namespace Tarvo {

class SceneObject;

/// What the items do to a crate. Each builds its effect on `root` and its look, in cells, on
/// `stage`, which is the root or a child of it; so one serves the board and the overlay alike.
namespace ItemEffects {

/// The bomb lands on its target, swells and goes off.
void Bomb(SceneObject& root, SceneObject& stage);
/// A crate of the same number is marked and goes with it.
void BombOther(SceneObject& root, SceneObject& stage);
void LevelUp(SceneObject& root, SceneObject& stage);
void Shuffle(SceneObject& root, SceneObject& stage);

}  // namespace ItemEffects
}  // namespace Tarvo
