#pragma once

#include "engine/widgets/touch_box.h"

namespace Tarvo {

class ScrollView;

/// Lets a widget outside a scroll view, such as the frame round it, scroll it too.
class DragArea : public Component {
public:
    Ref<ScrollView> scrollView;

private:
    void OnCreated() override { TouchBox::Of(object()); }
};

}  // namespace Tarvo
