#pragma once

#include <string>

#include "engine/scene/component.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

class GameEnvironment;
class GameModel;
class UIPanelController;

/// The game screen's way to the dialogs, which belong to the application. Each `Open` pushes one,
/// fills it and returns it; the result is empty when there is no such dialog.
class GameDialogs : public Component {
public:
    using Panel = Ref<UIPanelController>;

    /// For the dialogs that need no filling.
    virtual Panel Open(const char* panelType) = 0;

    virtual Panel OpenTutorial(GameEnvironment& env) = 0;
    virtual Panel OpenStageStart(int goal) = 0;
    /// The goal block flies from `unit` to `guest`.
    virtual Panel OpenStageClear(int goal, Transform& unit, Transform& guest) = 0;
    virtual Panel OpenItemUse(GameModel& model) = 0;
    virtual Panel OpenRewardChest(ChestProduct reward) = 0;
    virtual Panel OpenLevelUpEven(int userLevel, int rewardBlockLevel) = 0;
    virtual Panel OpenLevelUpOdd(int userLevel, ChestProduct reward) = 0;
    virtual Panel OpenAttend(int day, const std::string& today) = 0;

    /// Tells the application whether there is a run to pause.
    virtual void SetUsePausePanel(bool usePausePanel) = 0;
};

}  // namespace Tarvo
