/*
 * Builds the consent dialog with four alternative groups, two questions and two notices, all laid
 * over the same spot under a shared picture and policy link. Each group comes back as a Layout,
 * whose To stores it in the panel's fields. Nothing here picks the group to show.
 */
#include "app/dialogs/consent/panel_agreement.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "engine/widgets/button.h"

namespace Tarvo {
namespace {

constexpr Vec2 DIALOG_SIZE{620, 800};

// Holds references to objects that the scene owns, so it serves only to carry them from a builder
// function to To. The order is group, yes, no, and the return statements below rely on it,
// although Question builds the no button first.
struct Layout {
    SceneObject& group;
    Button& yes;
    Button& no;

    void To(Ref<SceneObject>& groupField, Ref<Button>& yesField, Ref<Button>& noField) const {
        groupField = group;
        yesField = yes;
        noField = no;
    }
};

/// The question that can be refused.
Layout Question(const Dialog& dialog, const std::string& code) {
    // The code makes the object names: "GA" gives widGA, btnGA_N and btnGA_Y.
    const Builder question = dialog.Group("wid" + code);
    question.Text("@agreement.question", {0, -30}, TextStyles::Body(28), {524, 180});
    Button& no = question.Button("btn" + code + "_N", "@agreement.no", Tone::Plain, {-136, -195},
                                 {{256, 104}});
    Button& yes = question.Button("btn" + code + "_Y", "@agreement.yes", Tone::Primary, {136, -195},
                                  {{256, 104}});
    return {question.object(), yes, no};
}

/// The notice, which the way on and the corner's cross both close.
Layout Notice(const Dialog& dialog, const std::string& code) {
    const Builder notice = dialog.Group("wid" + code);
    notice.Text("@agreement.notice", {0, -30}, TextStyles::Body(28), {524, 180});
    Button& yes = notice.Button("btn" + code + "_Y", "@agreement.start", Tone::Primary, {0, -195});
    // The cross sits at the dialog's top right corner, (310, 400) - (14, 18) = (296, 382), so it
    // is placed from the dialog's centre like the group.
    Button& no = notice.RoundButton("btn" + code + "_N", "icon_close", Tone::Warning,
                                    DIALOG_SIZE / 2.0F - Vec2(14, 18), 80);
    return {notice.object(), yes, no};
}

}  // namespace

void BuildAgreement(SceneObject& root) {
    auto& panel = root.Add<PanelAgreement>();
    const Dialog dialog(panel, "@agreement.title", DIALOG_SIZE, Tone::Info);
    dialog.Sprite("Player_000", {0, 205});
    dialog.Sprite("ledge", {0, 90}, {300, 28});
    panel.btnPrivacyPolicy = dialog.TextButton("btnPrivacyPolicy", "@privacy.link", {0, -305});

    Question(dialog, "GA").To(panel.widGA, panel.btnGA_Y, panel.btnGA_N);
    Question(dialog, "GX").To(panel.widGX, panel.btnGX_Y, panel.btnGX_N);
    Notice(dialog, "XA").To(panel.widXA, panel.btnXA_Y, panel.btnXA_N);
    Notice(dialog, "XX").To(panel.widXX, panel.btnXX_Y, panel.btnXX_N);
}

}  // namespace Tarvo
