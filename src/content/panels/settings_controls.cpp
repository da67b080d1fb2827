/*
 * Builds the three option switches as equal cards with an icon, a caption and a toggle, and stores
 * each toggle in the panel it is given.
 */
#include "content/panels/settings_controls.h"

#include "app/dialogs/options/settings_panel_base.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_box.h"

namespace Tarvo {
namespace {

Toggle& BuildSwitch(const Builder& dialog, std::string name, std::string_view icon,
                    std::string_view text, Vec2 at) {
    const Builder card(dialog.Sprite("card_blue", at, {174, 190}));
    card.Icon(icon, {0, 52}, 60);
    card.Line(text, {0, 4}, TextStyles::Body(26), 150);
    Toggle& toggle = card.Toggle(std::move(name), {0, -48});
    // The padding lets a tap just beside the small toggle count as well.
    TouchBox::Of(toggle.object()).padding = 30;
    return toggle;
}

}  // namespace

void BuildSwitches(SettingsPanelBase& panel, const Builder& dialog, Vec2 at) {
    // Cards 174 wide at a step of 183 leave gaps of 9, and 2 * 183 + 174 gives the full width of
    // 540.
    constexpr Vec2 PITCH{183, 0};
    panel.btnSFX = BuildSwitch(dialog, "btnSFX", "icon_sound", "@option.sound", at - PITCH);
    panel.btnBGM = BuildSwitch(dialog, "btnBGM", "icon_music", "@option.music", at);
    panel.btnVIBRATE =
        BuildSwitch(dialog, "btnVIBRATE", "icon_vibration", "@option.vibration", at + PITCH);
}

}  // namespace Tarvo
