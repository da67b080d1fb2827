/*
 * Passes the template's scene name to the shared navigation controller on a click.
 */
#include "ui/widgets/buttons/widget_change_scene.h"

#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {

void WidgetChangeScene::Click() {
    UINavigationController::instance()->ChangeScene(sceneType);
}

}  // namespace Tarvo
