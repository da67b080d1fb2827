#include "content/game.h"

#include "content/sample_scene.h"
#include "engine/engine.h"

namespace Tarvo {

void StartGame(Engine& engine) {
    StartSampleScene(engine);
}

}  // namespace Tarvo
