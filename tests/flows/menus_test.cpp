/*
 * Drives the game's menus as a player would and checks what they show, store, charge and report. A
 * typical test writes stored values with driver.Set, goes to the title, opens a panel by its
 * button and then compares labels, the top panel, GameData or the analytics text. Stored values
 * are set before GoToTitle, while settings and GameData are also changed with the title already
 * up. Tests close a panel with Dismiss or BackTo before they use a button of the title again.
 */
#include <algorithm>

#include "app/dialogs/shop/panel_shop.h"
#include "app/dialogs/shop/shop_chef_item_col.h"
#include "app/offers/widget_product_buy.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_survey.h"
#include "flows/menu_test.h"
#include "services/social/social_control.h"
#include "storage/game/constants.h"
#include "storage/game/game.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"
#include "ui/feedback/sound_util.h"
#include "ui/localization/language_settings.h"

namespace Tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The ids of the chefs whose cells a tap reaches, by button name.
std::map<int, std::string> ChefsInReach() {
    // The two lists are read side by side, so they must hold the same buttons in the same order,
    // with no frame run between the two calls. The survey gives the object on which the cell is
    // found, the other list gives the name that Click takes.
    std::map<int, std::string> chefs;
    const auto targets = WidgetSurvey::ReachableButtons();
    const auto names = ReachableButtons();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto* cell = targets[i].object->Get<ShopChefItemCol>();
        if (cell) chefs[cell->unitId()] = names[i].name;
    }
    return chefs;
}

TEST_F(MenuTest, TheBackKeyClosesEachMenuOfTheTitle) {
    driver.Set("_LAST_CLEARED_GOAL", 12);
    GoToTitle();
    const std::map<std::string, std::string> panels{{"btnOption", "option"},
                                                    {"btnChef", "shop"},
                                                    {"btnBook", "book"},
                                                    {"btnPlay", "select_stage"}};
    // Each panel is opened twice, once to leave it with the back key and once with its close
    // button, so a panel that one of the two ways leaves half closed fails at the next opening.
    for (const auto& [button, panel] : panels) {
        Open(button, panel);
        BackTo("STATIC");
        Open(button, panel);
        Dismiss();
    }
    EXPECT_THAT(OpenPanels(), ElementsAre("STATIC"));
}

// Options.

TEST_F(MenuTest, EachSwitchFlipsItsOwnSettingAndOnlySwitchingOnVibrates) {
    // Music starts off so that the three values are not all alike. A switch wired to the wrong
    // setting would then show up in the comparisons below.
    driver.Set("_USE_BGM", 0);
    GoToTitle();
    Open("btnOption", "option");
    const auto switches = [] {
        return std::vector{SoundUtil::switches().useSFX, SoundUtil::switches().useBGM,
                           data().useVibrate()};
    };
    EXPECT_THAT(switches(), ElementsAre(true, false, true));
    Click("btnSFX");
    EXPECT_THAT(switches(), ElementsAre(false, false, true));
    Click("btnBGM");
    Click("btnVIBRATE");
    // Music was switched on while vibration was still on, and yet nothing vibrated. Only turning
    // vibration itself back on does, which the last check expects exactly once.
    EXPECT_THAT(switches(), ElementsAre(false, true, false));
    EXPECT_THAT(driver.host().device().vibrations, IsEmpty());
    Click("btnVIBRATE");
    EXPECT_THAT(driver.host().device().vibrations, ElementsAre(VibrationStyle::SUCCESS));
}

TEST_F(MenuTest, TheLanguageButtonCyclesAndRedrawsEveryText) {
    GoToTitle();
    Open("btnOption", "option");
    const std::vector<std::string> english = VisibleLabels();
    // Three taps lead through German, Spanish and Japanese, and the fourth one below returns to
    // English, where every label must read as it did at first.
    for (const char* code : {"de", "es", "ja"}) {
        Click("btnLanguage");
        EXPECT_EQ(LanguageSettings::GetLanguageCode(), code);
    }
    // Japanese is still active here, so a capital Latin letter betrays a label that was not
    // redrawn. Texts that begin with the game's name are let through. The bytes of Japanese
    // characters in UTF-8 lie outside A to Z and never count as words.
    for (const std::string& text : VisibleLabels()) {
        const bool hasWords =
            std::ranges::any_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
        EXPECT_TRUE(!hasWords || text.starts_with("Tarvo")) << text;
    }
    Click("btnLanguage");
    EXPECT_EQ(VisibleLabels(), english);
}

TEST_F(MenuTest, LinksAndTheDeveloperRowAreThereOnlyWithTheirSettings) {
    GoToTitle();
    Open("btnOption", "option");
    for (const char* button : {"btnRate", "btnContact", "btnMoreGames", "TEST_btnAddCoin"}) {
        EXPECT_FALSE(CanClick(button)) << button;
    }
    Dismiss();

    // The settings change while the dialog is closed, and the next opening has to show the
    // buttons.
    ServiceSettings::instance().contactUrl = "https://example.com/contact";
    ServiceSettings::instance().moreGamesUrl = "https://example.com/games";
    GameSettings::instance().useDebugControls = true;
    Open("btnOption", "option");
    for (const char* button :
         {"btnMoreGames", "btnContact", "TEST_btnAddCoin", "TEST_btnUnlockUnits"})
        Click(button);
    // The addresses come in the order of the clicks, more games before contact.
    EXPECT_THAT(driver.host().device().openedUrls,
                ElementsAre("https://example.com/games", "https://example.com/contact"));
    EXPECT_EQ(data().GetCoin(), 9999);
    EXPECT_EQ(data().GetItem(ProductItemType::shuffle), 999);
    EXPECT_FALSE(data().HasBuyableChef());
}

TEST_F(MenuTest, RatingOpensTheStorePageOfTheSettings) {
    ServiceSettings::instance().storePageUrl = "https://example.com/store";
    GoToTitle();
    Open("btnOption", "option");
    Click("btnRate");
    EXPECT_THAT(driver.host().device().openedUrls, ElementsAre("https://example.com/store"));
}

TEST_F(MenuTest, SigningOutAndInSwapsTheTwoButtons) {
    GoToTitle();
    // The sign-in finishes some time after the title appears. Waiting for it before the dialog
    // opens makes sure that the sign-out button is the one on offer.
    RunUntil([] { return SocialControl::instance().canUse(); }, "the sign-in");
    Open("btnOption", "option");
    Click("btnSocialLogOut");
    EXPECT_FALSE(SocialControl::instance().canUse());
    Click("btnSocialLogIn");
    // Signing out is checked right after the click, but signing in is waited for, with the return
    // of the other button as its sign.
    WaitForButton("btnSocialLogOut");
    EXPECT_TRUE(SocialControl::instance().canUse());
    EXPECT_EQ(TopPanel(), "option");
}

TEST_F(MenuTest, TheOptionsLeadToTheirScreensAndComeBack) {
    GoToTitle();
    Open("btnOption", "option");
    const std::map<std::string, std::string> panels{{"btnPrivacyPolicy", PanelType::PRIVACY_POLICY},
                                                    {"btnLeaderboard", PanelType::LEADERBOARD},
                                                    {"btnAchievement", PanelType::ACHIEVEMENTS}};
    for (const auto& [button, panel] : panels) {
        Open(button, panel);
        BackTo("option");
    }
    Dismiss();
}

// The book.

TEST_F(MenuTest, TheBookListsTheLevelsReachedAndOneLockedRow) {
    // Three levels are reached, but only levels 1 and 3 have a count. Level 2 must still get its
    // row, so "Times made" appears three times, next to the dishes 2, 4 and 8.
    driver.Set("_EARNED_UNIT_LEVEL_MAX", 3);
    driver.Set("_CNT_UNIT_1", 12345);
    driver.Set("_CNT_UNIT_3", 7);
    // Italian groups digits with a dot, which turns 12345 into "12.345".
    driver.host().device().userLocale = {"it", "IT"};
    GoToTitle();
    Open("btnBook", "book");
    EXPECT_THAT(VisibleLabels(), IsSupersetOf({"2", "12.345", "4", "8", "7"}));
    EXPECT_THAT(VisibleLabels(), Contains("Times made").Times(3));
    EXPECT_THAT(VisibleLabels(), Contains(HasSubstr("next dish")).Times(1));
}

TEST_F(MenuTest, RecordsPastTheLastLabelReadAsItAndLeaveTheStoreAsItWas) {
    driver.Set("_EARNED_UNIT_LEVEL_MAX", INT_MAX);
    driver.Set("_LAST_CLEARED_GOAL", INT_MAX);
    GoToTitle();
    // Both errors are taken here, in the order in which the values are read. The limit applies to
    // the value as read, with 6811 as the last goal.
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr("_LAST_CLEARED_GOAL 2147483647 is out of range, read as 6811"),
                    HasSubstr("_EARNED_UNIT_LEVEL_MAX 2147483647 is out of range")));
    Open("btnBook", "book");
    // Showing the row of the last level must only read its count. A key found here would mean that
    // looking at the book had written to the store.
    EXPECT_FALSE(EncryptedPrefs::HasKey("_CNT_UNIT_6811"));
    Dismiss();
    Open("btnPlay", "select_stage");
    // The rows are the last three goals, each twice the one before, just as goal 12 gives 1024,
    // 2048 and 4K in a later test.
    EXPECT_THAT(VisibleLabels(), IsSupersetOf({"512ZZ", "1024ZZ", "2048ZZ"}));
}

// The shop.

TEST_F(MenuTest, EachDrawCostsMoreAndBringsItsChefIntoView) {
    // Eight draws cost 100 + 200 + ... + 800 = 3600 coins, which leaves 50. The ninth would cost
    // 900 and has to end at need_coin.
    driver.Set("_COIN", 3650);
    GoToTitle();
    Open("btnChef", "shop");
    int balance = 3650;
    for (int draw = 1; draw <= 8; ++draw) {
        Open("btnCoin", "reward_chef");
        Dismiss();
        EXPECT_EQ(data().GetCoin(), balance -= 100 * draw);
        // The player starts with one chef, so the count is one ahead of the draws. A wrong count
        // ends the test here, before the last entry is taken for the chef just drawn.
        ASSERT_EQ(std::ssize(data().GetChefs()), draw + 1);
        EXPECT_TRUE(ChefsInReach().contains(data().GetChefs().back())) << data().GetChefs().back();
        EXPECT_THAT(VisibleLabels(), Contains("NEW"));
    }
    Open("btnCoin", "need_coin");
    Dismiss();
    EXPECT_EQ(data().GetCoin(), 50);

    const int drawn = data().GetChefs().back();
    // The lookup throws if the cell is out of reach, so this also needs the list to be still
    // scrolled to the last draw.
    Click(ChefsInReach().at(drawn));
    EXPECT_EQ(data().GetSelectedChef(), drawn);
    // The marks of new chefs last while the shop is open and are cleared by the time it has
    // closed.
    Dismiss();
    EXPECT_THAT(data().GetNewChefs(), IsEmpty());
}

TEST_F(MenuTest, TheShopOpensAtTheSelectedChefAndALockedOneCannotBeChosen) {
    GoToTitle();
    // The ids 9 and 36 follow a chef that the round before has added, so the tap on the chef
    // before them is skipped. It is made only where that chef is still locked, and must then leave
    // the selection alone.
    for (const int id : {2, 8, 9, 20, 35, 36}) {
        data().AddChef(id);
        data().SetSelectedChef(id);
        Open("btnChef", "shop");
        EXPECT_THAT(VisibleLabels(), Contains("NEW")) << id;
        // The selected cell takes no tap, but the one before it does.
        if (!data().IsUnlockedChef(id - 1)) Click(ChefsInReach().at(id - 1));
        EXPECT_EQ(data().GetSelectedChef(), id);
        Dismiss();
    }
}

TEST_F(MenuTest, TheDrawEndsWithTheLastChef) {
    driver.Set("_COIN", 5000);
    GoToTitle();
    // Every chef but number 1 is handed out, so the single draw that remains can bring no other.
    for (int id = 2; id <= Constants::CHEF_COUNT; ++id) data().AddChef(id);
    Open("btnChef", "shop");
    Open("btnCoin", "reward_chef");
    Dismiss("btnSelect");
    EXPECT_EQ(data().GetSelectedChef(), 1);
    driver.RunFrames(60);
    // The draw button stays away although thousands of coins are left, and the coins from the
    // video below must not bring it back.
    EXPECT_FALSE(CanClick("btnCoin"));

    Click("btnAd");
    WatchVideo();
    WaitUntilOpen("reward_coin");
    Dismiss();
    driver.RunFrames(60);
    EXPECT_FALSE(CanClick("btnCoin"));
    // The draw cost 100 and the video paid 150, so 5000 becomes 5050. Chefs added directly do not
    // raise the price, which is still that of a first draw.
    EXPECT_EQ(data().GetCoin(), 5050);
}

TEST_F(MenuTest, TheShopPaysAndReportsOnlyAVideoThatWasWatched) {
    GoToTitle();
    Open("btnChef", "shop");
    // Looks at the sprite of the draw button. The shop must be the top panel whenever this is
    // called, as the cast is made on whatever lies there.
    const auto drawFace = [] {
        const auto shop = UINavigationController::instance()->topPanel().As<PanelShop>();
        return shop->btnCoin->btnBuy->normalSprite();
    };
    EXPECT_EQ(drawFace(), "button_gray");
    Click("btnAd");
    LeaveVideoEarly();
    EXPECT_EQ(TopPanel(), "shop");
    EXPECT_EQ(data().GetCoin(), 0);
    // A video left early must not be reported as a purchase either. The same text is expected
    // below once a video has been watched.
    EXPECT_THAT(Analytics(), Not(HasSubstr(R"("BUY")")));

    Click("btnAd");
    WatchVideo();
    WaitUntilOpen("reward_coin");
    Dismiss();
    EXPECT_EQ(data().GetCoin(), 150);
    EXPECT_THAT(Analytics(), HasSubstr(R"("BUY")"));
    EXPECT_EQ(drawFace(), "button_orange") << "the draw, which the coins of the video pay for";
    Open("btnCoin", "reward_chef");
    EXPECT_EQ(data().GetCoin(), 50);
}

// The stage selection.

struct Start {
    // The stored progress, which decides the rows that the selection shows.
    int lastClearedGoal;
    std::string button;
    // The value expected in skipStageId, or -1 for a start without a skip.
    int goal;
    // The coins that the start takes, which is 0 for a video and for the plain start.
    int price;
    std::string action;

    // GoogleTest finds this by argument lookup and prints, say, "btnAd after goal 10" for a
    // failing row instead of its bytes.
    friend void PrintTo(const Start& start, std::ostream* out) {
        *out << start.button << " after goal " << start.lastClearedGoal;
    }
};

class StageSelection : public MenuTest, public testing::WithParamInterface<Start> {};

TEST_P(StageSelection, StartsAtTheGoalOfTheRowForItsPrice) {
    const Start start = GetParam();
    driver.Set("_COIN", 1000);
    driver.Set("_LAST_CLEARED_GOAL", start.lastClearedGoal);
    GoToTitle();
    Open("btnPlay", "select_stage");
    Click(start.button);
    if (start.button == "btnAd") WatchVideo();
    // Reported includes the closing quote, so waiting for "start" is not satisfied by "start_l1".
    RunUntil([&] { return Analytics().find(Reported(start.action)) != std::string::npos; },
             start.action);
    EXPECT_EQ(Game::flags().skipStageId, start.goal);
    EXPECT_EQ(data().GetCoin(), 1000 - start.price);
    RunUntil([] { return Scenes::activeName() == "Game"; }, "the game");
}

// The last row is paid with a video and those above it with coins. After goal 30 the second row
// costs 300 and skips to 28, and the video row skips to 29. After goal 10 there is one row, so the
// video already belongs to start_l1.
INSTANTIATE_TEST_SUITE_P(Rows, StageSelection,
                         testing::Values(Start{10, "btnAd", 9, 0, "start_l1"},
                                         Start{11, "btnCoin", 9, 200, "start_l1"},
                                         Start{30, "btnCoin#2", 28, 300, "start_l2"},
                                         Start{30, "btnAd", 29, 0, "start_l3"},
                                         Start{12, "btnPlay", -1, 0, "start"}));

TEST_F(MenuTest, ASkipThatIsNotPaidForLeavesTheSelectionOpen) {
    // One coin less than the 200 that the first row costs.
    driver.Set("_COIN", 199);
    driver.Set("_LAST_CLEARED_GOAL", 12);
    GoToTitle();
    Open("btnPlay", "select_stage");
    EXPECT_THAT(VisibleLabels(), IsSupersetOf({"1024", "2048", "4K"}));
    Open("btnCoin", "need_coin");
    Dismiss();
    Click("btnAd");
    LeaveVideoEarly();
    EXPECT_EQ(TopPanel(), "select_stage");
    EXPECT_EQ(data().GetCoin(), 199);
    Dismiss();

    // Offline the video row still takes a tap: it reports the click and nothing more.
    driver.host().device().online = false;
    Open("btnPlay", "select_stage");
    // The analytics text keeps growing, so its length is remembered and only what the next click
    // adds is searched.
    const std::string before = Analytics();
    Click("btnAd");
    driver.RunFrames(30);
    EXPECT_EQ(TopPanel(), "select_stage");
    const std::string reported = Analytics().substr(before.size());
    EXPECT_THAT(reported, HasSubstr(Reported("click_l3")));
    EXPECT_THAT(reported, Not(HasSubstr("AD_CLICK")));
    // None of the attempts above, whether short of coins, left early or offline, may have set a
    // goal to skip to.
    EXPECT_EQ(Game::flags().skipStageId, -1);
}

}  // namespace
}  // namespace Tarvo
