#pragma once

#include <array>

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class LabelWidget;
class TextureWidget;
class WidgetProductBuy;

/// Starts a run from the beginning, or at one of the last goals cleared: the nearest of them for a
/// video, the others for coins.
class PanelSelectStage : public PanelBase {
public:
    static constexpr int ROW_COUNT = 3;

    /// One start. It shows one of its two offers, or its locked face.
    struct Row {
        Ref<WidgetProductBuy> btnAd;
        Ref<WidgetProductBuy> btnCoin;
        Ref<SceneObject> widLocked;
        Ref<TextureWidget> texGoal;
        Ref<LabelWidget> lblGoal;
    };

    Ref<Button> btnClose;
    Ref<Button> btnPlay;
    std::array<Row, ROW_COUNT> rows;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Offer(int index, int goal, bool isNearest);
    /// A goal of -1 is the beginning.
    void StartRun(const char* action, int goal);

    void OnClick_Close();
};

}  // namespace Tarvo
