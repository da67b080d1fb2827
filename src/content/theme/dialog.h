#pragma once

#include "content/theme/builder.h"

namespace Tarvo {

class PanelBase;

/// Builds a panel that dims the screen and pops up over it without a frame, as prizes do. It gives
/// the panel its layer, its backdrop and its motion and sound for opening and closing.
class Popup : public Builder {
public:
    explicit Popup(PanelBase& panel, float textWidth = 620);

    /// For what belongs to the screen's edges: it fades with the popup but keeps its size.
    Builder screen() const { return Builder(*object().parent()); }
};

/// A popup in a frame of `size`, with its title on a ribbon across the top. The content has the
/// frame less 44 at the sides, 84 at the top and 52 at the bottom.
class Dialog : public Popup {
public:
    Dialog(PanelBase& panel, std::string_view title, Vec2 size, Tone tone = Tone::Warning);

    LabelWidget& title() const { return *title_; }
    /// The round "btnClose" on the frame's top right corner.
    Tarvo::Button& CloseButton() const;

private:
    Vec2 size_;
    LabelWidget* title_;
};

}  // namespace Tarvo
