/*
 * Builds the pause dialog: the selected chef with a speech bubble on top, the shared switches in
 * the middle and the buttons for restart, options and resume below. The chef is read once, while
 * the panel is built.
 */
#include "app/dialogs/options/panel_pause.h"
#include "content/panels/panels.h"
#include "content/panels/settings_controls.h"
#include "content/theme/dialog.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void BuildPause(SceneObject& root) {
    // Two of these at -138 and 138 leave a gap of 12 and reach from -270 to 270.
    constexpr Vec2 HALF_BUTTON{264, 92};
    auto& panel = root.Add<PanelPause>();
    const Dialog dialog(panel, "@pause.title", {630, 830}, Tone::Coin);

    const int chef = GameData::instance().GetSelectedChef();
    dialog.Shape("circle", Palette::MINT, {-150, 232}, {186, 186});
    TextureWidget& portrait = dialog.Texture({-150, 234}, {170, 187});
    portrait.SetPicture(GameData::GetChefThumbnail(chef));
    // The portrait's lower edge, 234 - 93.5 = 140.5, falls within the ledge, which spans 128 to
    // 156, so the chef seems to stand on it.
    dialog.Sprite("ledge", {-150, 142}, {230, 28});
    const Builder bubble(dialog.Sprite("bubble", {122, 232}, {296, 150}));
    // The tail is centred 9 beyond the bubble's left edge at -148, on the chef's side, and a
    // quarter turn clockwise fits it to that side.
    bubble.Sprite("bubble_tail", {-157, 0})
        .transform()
        .SetLocalRotation(glm::angleAxis(glm::radians(-90.0F), Vec3(0, 0, 1)));
    bubble.Text("@pause.chat", {}, TextStyles::Body(28), {250, 116});

    BuildSwitches(panel, dialog, {0, 8});
    panel.btnRestart = dialog.Button("btnRestart", "@restart.yes", Tone::Warning, {-138, -160},
                                     {HALF_BUTTON, "icon_restart"});
    panel.btnOption = dialog.Button("btnOption", "@option.title", Tone::Info, {138, -160},
                                    {HALF_BUTTON, "icon_gear"});
    panel.btnResume = dialog.Button("btnResume", "@common.continue", Tone::Primary, {0, -288},
                                    {{480, 116}, "icon_play"});
    panel.btnClose = dialog.CloseButton();
    // A dialog opened over it, such as the options, shows alone, with the one close button.
    panel.autoHideTargets = {dialog.object()};
}

}  // namespace Tarvo
