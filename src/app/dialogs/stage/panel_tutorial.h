#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class GameEnvironment;

/// The pages that explain the very first run, each with its overlay on the board.
class PanelTutorial final : public PanelBase {
public:
    std::vector<Ref<Button>> btnNext;
    /// The seconds for which a new page cannot be turned.
    float delay = 0.7F;
    /// At least one.
    std::vector<Ref<Widget>> widPages;
    Ref<GameEnvironment> env;

    void Init(GameEnvironment& environment);

    void GoBack() override { OnClick_Next(); }

private:
    void OnStart() override;
    void ShowPage();
    void OnClick_Next();

    int pageIndex_ = 0;
    bool isReady_ = false;
};

}  // namespace Tarvo
