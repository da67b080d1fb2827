/*
 * Builds the options dialog, whose height depends on how many links the settings allow. Entries
 * lists those links first, then the dialog is sized from their number, and BuildGrid creates the
 * buttons and stores each in the panel's field that its entry points to. The positions count from
 * the top or bottom edge, so the upper parts keep their distances as the grid grows.
 */
#include <vector>

#include <fmt/format.h>

#include "app/dialogs/options/panel_option.h"
#include "content/panels/panels.h"
#include "content/panels/settings_controls.h"
#include "content/theme/dialog.h"
#include "core/device/engine_util.h"
#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"

namespace Tarvo {
namespace {

constexpr float WIDTH = 540;
// Buttons in the grid are 86 high, so this leaves 12 between rows. The dialog's height uses the
// same value and grows with it.
constexpr float ROW = 98;

/// A button of the grid below the language.
struct Entry {
    // Points into the panel, so an entry must not outlive it. BuildGrid writes the new button
    // through it.
    Ref<Button>* field;
    const char* name;
    const char* text;
    const char* icon;
    Tone tone = Tone::Info;
};

/// Those that lead somewhere with the present settings.
std::vector<Entry> Entries(PanelOption& panel) {
    const ServiceSettings& services = ServiceSettings::instance();
    std::vector<Entry> entries;
    // Without social features the first three links are gone, and with empty addresses so are the
    // last three. The list thus has from one entry, privacy, to seven.
    if (!GameSettings::instance().disableSocial) {
        entries = {{&panel.btnLeaderboard, "btnLeaderboard", "@option.ranking", "icon_trophy"},
                   {&panel.btnAchievement, "btnAchievement", "@option.achievements", "icon_medal"},
                   {&panel.btnSocialLogIn, "btnSocialLogIn", "@option.sign_in", "icon_user",
                    Tone::Primary}};
    }
    entries.push_back({&panel.btnPrivacyPolicy, "btnPrivacyPolicy", "@option.privacy",
                       "icon_shield", Tone::Plain});
    if (!services.storePageUrl.empty()) {
        entries.push_back({&panel.btnRate, "btnRate", "@option.rate", "icon_star", Tone::Plain});
    }
    if (!services.contactUrl.empty()) {
        entries.push_back(
            {&panel.btnContact, "btnContact", "@option.contact", "icon_mail", Tone::Plain});
    }
    if (!services.moreGamesUrl.empty()) {
        entries.push_back(
            {&panel.btnMoreGames, "btnMoreGames", "@option.more_games", "icon_games", Tone::Plain});
    }
    return entries;
}

/// Two to a row; one that is left over takes the whole width.
void BuildGrid(PanelOption& panel, const Builder& grid, const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // Only an even index that is also the last can be alone. With seven entries that is index
        // 6, while with six there is none.
        const bool isAlone = i % 2 == 0 && i + 1 == entries.size();
        const Vec2 size{isAlone ? WIDTH : WIDTH / 2 - 5, 86};
        const std::size_t row = i / 2;
        // Half-width buttons are 540 / 2 - 5 = 265 wide, which puts the centres at -137.5 and
        // 137.5 with a gap of 10. For a button that is alone, WIDTH - size.x is 0, so it is
        // centred.
        const Vec2 at{(WIDTH - size.x) / (i % 2 == 0 ? -2 : 2), -ROW * static_cast<float>(row)};
        *entry.field = grid.Button(entry.name, entry.text, entry.tone, at, {size, entry.icon});
        // Signing out shares the exact place of signing in, and only one of them should show. It
        // is not an entry of its own, as it would then take up a cell and raise the count of rows.
        // Without the sign-in entry, this button is not built.
        if (entry.field == &panel.btnSocialLogIn) {
            panel.btnSocialLogOut = grid.Button("btnSocialLogOut", "@option.sign_out", Tone::Plain,
                                                at, {size, "icon_exit"});
        }
    }
}

void BuildDeveloperRow(PanelOption& panel, const Builder& row) {
    const auto button = [&row](std::string name, std::string_view text, float x) -> Button& {
        return row.Button(std::move(name), text, Tone::Gold, {x, 0}, {{168, 68}});
    };
    // The whole row is kept, so the panel can show or hide the four buttons together.
    panel.TEST_widConsole = row.object();
    panel.TEST_btnResetData = button("TEST_btnResetData", "Erase", -261);
    panel.TEST_btnAddCoin = button("TEST_btnAddCoin", "Coins", -87);
    panel.TEST_btnUnlockUnits = button("TEST_btnUnlockUnits", "Unlock", 87);
    panel.TEST_btnAdTestSuite = button("TEST_btnAdTestSuite", "Ads", 261);
}

}  // namespace

void BuildOption(SceneObject& root) {
    auto& panel = root.Add<PanelOption>();
    panel.l10nKeyContact = ServiceSettings::instance().contactUrl;
    panel.l10nKeyMoreGames = ServiceSettings::instance().moreGamesUrl;

    const std::vector<Entry> entries = Entries(panel);
    // Rounds up, so an odd link gets a row: seven entries make 4 rows, six make 3.
    const std::size_t rows = (entries.size() + 1) / 2;
    // This is half the dialog's height, and so the y of its top edge. With 4 rows it is (520 +
    // 392) / 2 = 456, for a dialog 912 high. The fixed 520 covers everything except the grid, so a
    // new part outside the grid needs more of it.
    const float top = (520 + ROW * static_cast<float>(rows)) / 2;
    const Dialog dialog(panel, "@option.title", {630, 2 * top}, Tone::Info);
    BuildSwitches(panel, dialog, {0, top - 186});

    const Builder language(dialog.Sprite("card_blue", {0, top - 348}, {WIDTH, 112}));
    language.Icon("icon_language", {-218, 3}, 60);
    language.Line("@option.language", {-90, 3},
                  TextStyles::Aligned(TextAlign::Left, TextStyles::Body(30)), 170);
    panel.btnLanguage =
        language.Button("btnLanguage", "@option.language_name", Tone::Coin, {132, 3}, {{240, 78}});

    // With 4 rows the first lies at 456 - 468 = -12 and the last at -306. The version line is at
    // 70 - 456 = -386, and it stays 80 below the last row for any number of rows.
    BuildGrid(panel, dialog.Group("Links", {0, top - 468}), entries);
    dialog.Line(
        fmt::format("{} {}", EngineUtil::GetApplicationName(), EngineUtil::GetApplicationVersion()),
        {0, 70 - top}, TextStyles::Caption(22), WIDTH);
    // Placed 46 below the dialog's bottom edge, outside the frame. Its buttons span -345 to 345,
    // wider than the 630 of the dialog.
    BuildDeveloperRow(panel, dialog.Group("Developer", {0, -top - 46}));
    panel.btnClose = dialog.CloseButton();
    // A panel opened over it, such as the achievements, shows alone, with the one close button.
    panel.autoHideTargets = {dialog.object()};
}

}  // namespace Tarvo
