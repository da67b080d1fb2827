#pragma once

#include "board/screen/game_dialogs.h"

namespace Tarvo {

/// Opens the application's dialogs for the game screen, on the current scene's navigator.
class AppGameDialogs final : public GameDialogs {
public:
    Panel Open(const char* panelType) override;
    Panel OpenTutorial(GameEnvironment& env) override;
    Panel OpenStageStart(int goal) override;
    Panel OpenStageClear(int goal, Transform& unit, Transform& guest) override;
    Panel OpenItemUse(GameModel& model) override;
    Panel OpenRewardChest(ChestProduct reward) override;
    Panel OpenLevelUpEven(int userLevel, int rewardBlockLevel) override;
    Panel OpenLevelUpOdd(int userLevel, ChestProduct reward) override;
    Panel OpenAttend(int day, const std::string& today) override;
    void SetUsePausePanel(bool usePausePanel) override;
};

}  // namespace Tarvo
