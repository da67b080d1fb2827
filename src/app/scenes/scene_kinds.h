#pragma once

#include "app/scenes/scene_base.h"

namespace Tarvo {

class PanelGame;

/// The scene of the splash and the first run's consent.
class SceneSplash : public SceneBase {
protected:
    void OnAwake() override;
};

/// The scene of the title and its menus.
class SceneTitle : public SceneBase {
protected:
    void OnAwake() override;
};

/// The scene of the board. Its back key pauses the run; it never leaves the scene.
class SceneGame : public SceneBase {
public:
    void GoBack() override;

protected:
    void OnAwake() override;
    void OnBeforeChangeScene() override;
    void ProcApplicationResume() override;

private:
    /// The game screen while a run is under way and no panel covers it.
    Ref<PanelGame> LiveBoard() const;
};

}  // namespace Tarvo
