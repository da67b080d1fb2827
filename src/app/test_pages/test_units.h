#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

class Button;
class LabelWidget;
class UnitBlock;

/// A developer's page that shows the block of every level, a grid at a time.
class TestUnits final : public Component {
public:
    Ref<Button> btnPrevM;
    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    Ref<Button> btnNextM;
    Ref<LabelWidget> lblPage;
    /// The parent of the blocks.
    Ref<Transform> canvas;
    /// The pages that the outer two buttons turn.
    int mp = 20;
    int cols = 6;
    int rows = 9;
    /// The place of the first block, and the steps to the next column and row.
    Vec3 startPos{0};
    Vec2 unitSize{0};

protected:
    void OnBeforeFirstFrame() override;

private:
    void TurnPages(int count);
    void DrawPage();

    int pageIndex_ = 0;
    std::vector<Ref<UnitBlock>> units_;
};

}  // namespace Tarvo
