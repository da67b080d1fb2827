#pragma once

#include "engine/widgets/label_widget.h"

namespace Tarvo {

/// A label with a hook in which a derived kind can bring its style in line.
class UIStylizedLabel : public LabelWidget {
protected:
    virtual void CheckStyle() {}

    void OnCreated() override {
        LabelWidget::OnCreated();
        CheckStyle();
    }
};

}  // namespace Tarvo
