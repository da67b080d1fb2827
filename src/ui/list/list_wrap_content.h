#pragma once

#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/scrolling/wrap_content.h"

namespace Tarvo {

/// The wrap content of a recycled list, which always keeps its scroll view within the rows.
class ListWrapContent : public WrapContent {
public:
    /// True until it has been laid out once.
    bool firstTime() const { return firstTime_; }

    void Wrap() override {
        WrapContent::Wrap();
        if (!scrollView()) return;
        firstTime_ = false;
        scrollView()->restrictWithinPanel = true;
    }

private:
    bool firstTime_ = true;
};

}  // namespace Tarvo
