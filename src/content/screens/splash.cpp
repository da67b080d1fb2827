/*
 * Shows a bobbing mark over a loading line.
 */
#include "app/screens/panel_splash.h"
#include "content/screens/screens.h"
#include "content/theme/builder.h"
#include "content/theme/motions.h"
#include "engine/widgets/widget_panel.h"

namespace Tarvo {

void BuildSplash(SceneObject& root) {
    auto& panel = root.Add<PanelSplash>();
    panel.uiPanel = root.Add<WidgetPanel>();
    const Builder screen = Builder(root).Group("Screen");
    // Both the mark and the line are children of this group, so moving, fading or hiding widArt
    // takes them along.
    panel.widArt = screen.object();
    Motions::Bob(screen.Sprite("splash_mark", {0, 60}).object());
    panel.lblLoading = screen.Text("@common.loading", {0, -260}, TextStyles::Caption(30));
}

}  // namespace Tarvo
