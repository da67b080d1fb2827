/*
 * Builds the policy dialog with a summary, three alternative buttons to agree, withdraw or read,
 * and a text link below them. The buttons share one spot, so the panel must leave just one active.
 */
#include "app/dialogs/consent/panel_privacy_policy.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "engine/widgets/button.h"

namespace Tarvo {

void BuildPrivacyPolicy(SceneObject& root) {
    auto& panel = root.Add<PanelPrivacyPolicy>();
    const Dialog dialog(panel, "@privacy.title", {620, 700}, Tone::Info);
    dialog.Icon("icon_shield", {0, 195}, 120);
    dialog.Text("@privacy.summary", {0, 20}, TextStyles::Body(28), {524, 200});

    // One of these three shows.
    const Vec2 at(0, -155);
    // Kept in one place so the three buttons cover each other exactly. The third reuses only the
    // size, since it adds an icon.
    const ButtonOptions wide{{500, 104}};
    panel.btnAgree = dialog.Button("btnAgree", "@privacy.agree", Tone::Primary, at, wide);
    panel.btnWithdraw = dialog.Button("btnWithdraw", "@privacy.withdraw", Tone::Coin, at, wide);
    panel.btnPrivacyPolicy = dialog.Button("btnPrivacyPolicy", "@privacy.read", Tone::Info, at,
                                           {wide.size, "icon_link"});

    panel.btnPrivacyPolicyMask =
        dialog.TextButton("btnPrivacyPolicyMask", "@privacy.link", {0, -260});
    panel.btnClose = dialog.CloseButton();
}

}  // namespace Tarvo
