/*
 * Builds the popup for the wait during a social login, a spinner over a line of text, and adds no
 * button to it.
 */
#include "app/dialogs/consent/panel_social_login.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"

namespace Tarvo {

void BuildSocialLogin(SceneObject& root) {
    const Popup popup(root.Add<PanelSocialLogin>());
    popup.Sprite("frame", {}, {440, 280});
    popup.Spinner({0, 36});
    popup.Line("@social_login.waiting", {0, -50}, TextStyles::Body(), 360);
}

}  // namespace Tarvo
