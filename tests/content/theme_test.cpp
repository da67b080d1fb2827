/*
 * Builds themed widgets in a test scene, lets frames run, taps, and checks what the player would
 * see and hear. Buttons, labels and dialogs are made through the same builders and templates that
 * screens use, and the dialog test also goes through the navigation controller.
 */
#include "content/theme/dialog.h"
#include "content/theme/languages.h"
#include "engine/widgets/toggle.h"
#include "storage/game/game_data.h"
#include "support/widget_test.h"
#include "ui/localization/language_settings.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/panel_base.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

using Theme = WidgetTest;

TEST_F(Theme, AButtonLiesOverWhatWasAddedBeforeItAndIsGrayAndSilentWhileDisabled) {
    const Builder screen(root);
    // The toggle shares the button's position, so a tap that passed through the button would
    // switch it.
    Toggle& covered = screen.Toggle("tglSound", {0, 0});
    Button& button = screen.Button("btnPlay", "@common.play", Tone::Primary, {0, 0});
    int clicks = 0;
    button.onClick.Add({&button, [&clicks] { ++clicks; }});
    button.SetIsEnabled(false);
    RunFrames();

    Tap({0, 0});
    EXPECT_EQ(button.object().Get<SpriteWidget>()->spriteName(), "button_gray");
    // The disabled button must swallow the tap without a sound; the single sound expected further
    // down therefore belongs to the second tap.
    EXPECT_THAT(host.audio().played, testing::IsEmpty());

    button.SetIsEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(host.audio().played, testing::SizeIs(1));
    EXPECT_FALSE(covered.value());
}

TEST_F(Theme, LabelsFollowTheLanguageAndTheCoins) {
    RegisterLanguages();
    Ref<LabelWidget> word, coins;
    Template("Labels", [&](SceneObject& object) {
        word = Builder(object).Text("@common.yes", {});
        coins = Builder(object).CoinCounter({}).count;
    }).Instantiate(&root);
    RunFrames();
    EXPECT_EQ(word->text(), "Yes");

    LanguageSettings::SetLanguageCode("es");
    GameData::instance().IncrCoin(1250, false);
    // Both labels were built before the change and must update themselves. The number keeps its
    // comma although the language is now Spanish.
    RunSeconds(1);
    EXPECT_EQ(word->text(), "Sí");
    EXPECT_EQ(coins->text(), "1,250");
}

TEST_F(Theme, ADialogStaysUnseenUntilItPopsUpAndFadesAwayWhenItCloses) {
    // The template has to be registered under this name before PushPanel can ask for it.
    PanelTemplates::instance().Add("question", [](SceneObject& object) {
        auto& panel = object.Add<PanelBase>();
        Dialog dialog(panel, "@restart.title", {580, 560});
        dialog.CloseButton().onClick.Add({&panel, [&panel] { panel.Close(); }});
    });
    Template("Navigator", [](SceneObject& object) {
        object.Add<UINavigationController>();
        object.AddChild("Screen").Add<PanelBase>();
    }).Instantiate(&root);
    RunFrames(3);

    const auto panel = UINavigationController::instance()->PushPanel("question");
    // No frame has run since the push, so the panel must start out invisible rather than flash up
    // for a moment.
    EXPECT_EQ(panel->uiPanel->alpha(), 0);
    RunSeconds(0.5);
    EXPECT_TRUE(panel->isOpened());
    EXPECT_EQ(panel->uiPanel->alpha(), 1);

    // Half of 580 by 560 is 290 by 280, so this point lies just inside a corner of the centred
    // dialog, on its close button.
    Tap({276, 262});
    RunSeconds(0.18);
    EXPECT_LT(panel->uiPanel->alpha(), 1);
    RunSeconds(0.2);
    // The panel must be gone 0.38 seconds after the tap, while at 0.18 it was still fading; the
    // reference then tests as false.
    EXPECT_FALSE(panel);
}

TEST_F(Theme, AMistypedSpriteNameIsAnError) {
    EXPECT_THROW(Builder(root).Sprite("icon_pley"), std::invalid_argument);
}

}  // namespace
}  // namespace Tarvo
