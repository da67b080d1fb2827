#pragma once

namespace Tarvo {

enum class PanelBackdropType { None, Transparent, Gray, Black };

/// How a panel behaves on the navigator's stack.
struct UIPanelControllerConfig {
    /// Nested widget panels keep their depth relative to this one.
    bool fixChildPanelDepth = false;
    /// While this panel is the top, those below it are hidden.
    bool hidePreviousPanels = false;
    /// No panel above hides this one.
    bool alwaysShow = false;
    PanelBackdropType backdropType = PanelBackdropType::None;
    /// The backdrop's widget is sized to its touch box.
    bool fixBackdropSize = false;
    /// The owner calls `Open`.
    bool manuallyStart = false;
    /// The content is switched off and transparent until the opening step.
    bool deactivateOnStart = false;
    /// Pushing and opening this panel leave the input blocker alone.
    bool disableBlockerPanel = false;
};

}  // namespace Tarvo
