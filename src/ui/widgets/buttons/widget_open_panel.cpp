/*
 * Pushes the named panel through the navigation controller, then reports its closing and, after a
 * short delay, its opening.
 */
#include "ui/widgets/buttons/widget_open_panel.h"

#include "core/tasks/task.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/navigation/ui_panel_controller.h"

namespace Tarvo {

void WidgetOpenPanel::Click() {
    const Ref<UIPanelController> panel = UINavigationController::instance()->PushPanel(panelType);
    // Without a panel, neither callback is set up.
    if (!panel) return;
    panel->onClose.AddOnce({this, [this] { onClosed(); }});
    if (!onOpened) return;
    const auto noticeOpened = [this, panel] {
        if (panel && !panel->isClosed()) onOpened();
    };
    TaskUtil::DelayCall(OPENED_NOTICE_SECONDS, {this, noticeOpened});
}

}  // namespace Tarvo
