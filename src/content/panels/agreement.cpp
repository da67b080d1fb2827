#include "app/dialogs/consent/panel_agreement.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "engine/widgets/button.h"

namespace Tarvo {

void BuildAgreement(SceneObject& root) {
    auto& panel = root.Add<PanelAgreement>();
    const Dialog dialog(panel, "@agreement.title", {620, 800}, Tone::Info);
    dialog.Sprite("Player_000", {0, 205});
    dialog.Sprite("ledge", {0, 90}, {300, 28});
    panel.btnPrivacyPolicy = dialog.TextButton("btnPrivacyPolicy", "@privacy.link", {0, -305});

    const Builder question = dialog.Group("widGX");
    panel.widGX = question.object();
    question.Text("@agreement.question", {0, -30}, TextStyles::Body(28), {524, 180});
    panel.btnGX_N =
        question.Button("btnGX_N", "@agreement.no", Tone::Plain, {-136, -195}, {{256, 104}});
    panel.btnGX_Y =
        question.Button("btnGX_Y", "@agreement.yes", Tone::Primary, {136, -195}, {{256, 104}});

    const Builder notice = dialog.Group("widXX");
    panel.widXX = notice.object();
    notice.Text("@agreement.notice", {0, -30}, TextStyles::Body(28), {524, 180});
    panel.btnXX_Y = notice.Button("btnXX_Y", "@agreement.start", Tone::Primary, {0, -195});
}

}  // namespace Tarvo
