#include "app/dialogs/consent/panel_social_login.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"

namespace Tarvo {

void BuildSocialLogin(SceneObject& root) {
    const Popup popup(root.Add<PanelSocialLogin>());
    popup.Spinner({0, 50});
    popup.Text("@social_login.waiting", {0, -60}, TextStyles::Loud(36));
}

}  // namespace Tarvo
