#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class Grid;

/// Lays out the grid on its object before the first frame, and again at that frame's end, when the
/// children have settled.
class UIGridReposition : public Component {
public:
    void Reposition();

protected:
    void OnBeforeFirstFrame() override { Reposition(); }

private:
    Routine RepositionTwice(Ref<Grid> grid);
};

}  // namespace Tarvo
