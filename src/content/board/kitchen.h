#pragma once

namespace Tarvo {

class GameEnvironment;
class SceneObject;
class UnitDragGuide;

/// What the game screen needs of the kitchen.
struct Kitchen {
    GameEnvironment& env;
    UnitDragGuide& guide;
};

/// The world of the game scene: the camera, the room, the board, the chef and the guest.
Kitchen BuildKitchen(SceneObject& sceneRoot);

}  // namespace Tarvo
