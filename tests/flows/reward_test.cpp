/*
 * Opens reward, purchase and review dialogs over the title and checks what the player owns
 * afterwards. A test pushes a panel by its PanelType, hands it a product through Init, taps
 * through it and compares the stock at the title with an expectation worked out beforehand.
 * StockBackAtTitle also applies the reward queue, which exposes grants that were merely postponed.
 * The navigator and GameData are singletons shared by the rounds of a loop, so a round ends back
 * at the title before the next panel is pushed.
 */
#include <algorithm>

#include "app/dialogs/rewards/chest_panels.h"
#include "app/dialogs/rewards/panel_reward_attend.h"
#include "app/dialogs/rewards/widget_coin_burst.h"
#include "app/offers/widget_product_buy.h"
#include "board/effects/particle_burst_control.h"
#include "board/effects/vacuum_particles.h"
#include "engine/widgets/label_widget.h"
#include "storage/game/constants.h"
#include "support/game_test.h"

namespace Tarvo {
namespace {

using enum ProductItemType;
using testing::HasSubstr;
using testing::IsSupersetOf;

/// Reward dialogs over the title, for a player with 1,000 coins.
class RewardTest : public GameTest {
protected:
    void SetUp() override {
        // Later totals build on this balance: 300 coins of reward make 1300, and 200 coins shown
        // doubled give the label 1,400.
        driver.Set("_COIN", 1000);
        GoToTitle();
    }

    template <class Panel = VPanelCompleteBuy>
    static Ref<Panel> Push(const char* type) {
        return UINavigationController::instance()->PushPanel<Panel>(type);
    }

    /// Nothing may be left in the queue either, to be granted later.
    std::map<ProductItemType, int> StockBackAtTitle() {
        WaitForButton("btnPlay");
        // Counted before the queue is applied: a reward still waiting there would make the second
        // count differ from this one.
        auto stock = Stock();
        data().ApplyRewardQueue();
        EXPECT_EQ(Stock(), stock);
        return stock;
    }

    // Coins and items share one map, so a single comparison also catches a change in a kind that
    // the test did not mean to touch.
    static std::map<ProductItemType, int> Stock() {
        std::map<ProductItemType, int> stock{{coin, data().GetCoin()}};
        for (const ProductItemType item : {bomb, levelUp, shuffle})
            stock[item] = data().GetItem(item);
        return stock;
    }

    static GameData& data() { return GameData::instance(); }
};

TEST_F(RewardTest, AChestAndItsExtraAreEachGrantedOnce) {
    for (const char* type : {PanelType::REWARD_CHEST, PanelType::REWARD_LEVELUP_CHEST}) {
        for (const ChestProduct reward : {ChestProduct{coin, 150}, {bomb, 2}}) {
            SCOPED_TRACE(std::string(type) + " " + std::string(NameOf(reward.type)));
            auto expected = Stock();
            const auto chest = Push<VPanelRewardChest>(type);
            // PanelRewardChest leaves its main reward to the caller, so it is booked here; the
            // other chest gets nothing but Init. The expectation adds the reward once for both, so
            // a second grant by either would fail.
            if (chest.As<PanelRewardChest>()) data().IncrItem(reward.type, reward.amount, true);
            chest->Init(reward);
            expected[reward.type] += reward.amount;
            // The extra is read from the button after Init, so the test need not know which
            // product is offered. If it is of the reward's own kind, the two amounts add up.
            expected[chest->btnAd->product().type] += chest->btnAd->product().amount;

            Click("btnAd");
            WatchVideo();
            WaitForPanel(std::string(type) + "_more");
            Click("btnClose");
            EXPECT_EQ(StockBackAtTitle(), expected);
        }
    }
    EXPECT_FALSE(data().CanShowInterstitial(true));
}

TEST_F(RewardTest, AChestWhoseVideoIsLeftEarlyKeepsItsOwnReward) {
    auto expected = Stock();
    expected[shuffle] += 1;
    Push<VPanelRewardChest>(PanelType::REWARD_LEVELUP_CHEST)->Init(ChestProduct{shuffle, 1});
    Click("btnAd");
    Click("btnAdClose");
    Click("btnClose");
    EXPECT_EQ(StockBackAtTitle(), expected);
    EXPECT_TRUE(data().CanShowInterstitial(true));
}

TEST_F(RewardTest, TheBackKeyWaitsUntilTheCoinsHaveBeenCountedUp) {
    for (const char* type : {PanelType::REWARD_LEVELUP_CHEST, PanelType::REWARD_CHEST_MORE,
                             PanelType::REWARD_COIN, PanelType::COMPLETE_BUY_ITEM}) {
        SCOPED_TRACE(type);
        // IncrCoin takes a change, so the difference brings each round to exactly 100: a balance
        // of 250 gets -150.
        data().IncrCoin(100 - data().GetCoin());
        const auto panel = Push(type);
        panel->Init({coin, 0, 150, {}});
        std::vector<int> totals;
        RunUntil(
            [&] {
                // std::stoi stops at the first character that is no digit and would read "1,400"
                // as 1, so the amounts here stay below a thousand.
                const int total = std::stoi(panel->widCoinBurst->lblCoin->text());
                if (totals.empty() || totals.back() != total) totals.push_back(total);
                // The key is pressed in each poll after the label has been read, so the dialog
                // closes as early as it can and the last total noted must already be the full 250.
                driver.Back();
                return panel->isClosing();
            },
            "the dialog to close");
        EXPECT_EQ(totals.front(), 100);
        EXPECT_EQ(totals.back(), 250);
        // A jump straight from 100 to 250 would leave two totals; more than three show real
        // counting.
        EXPECT_GT(totals.size(), 3U);
        EXPECT_TRUE(std::ranges::is_sorted(totals));
        EXPECT_EQ(StockBackAtTitle()[coin], 250);
    }
}

TEST_F(RewardTest, AChestTakesTheBackKeyOnlyOnceItHasOpened) {
    for (const char* type : {PanelType::REWARD_CHEST, PanelType::REWARD_LEVELUP_CHEST,
                             PanelType::REWARD_CHEST_MORE, PanelType::REWARD_LEVELUP_CHEST_MORE}) {
        SCOPED_TRACE(type);
        const auto chest = Push<ChestPanelBase>(type);
        chest->Init(ProductInfo{bomb, 0, 2, {}});
        int backs = 0;
        RunUntil(
            [&] {
                // Tested before the key is pressed, so the poll that finds the buttons sends no
                // key. The single press after the loop is then the first one that the opened chest
                // receives.
                if (chest->widButtons->activeSelf() || chest->isClosing()) return true;
                driver.Back();
                ++backs;
                return false;
            },
            "the chest to open");
        EXPECT_GT(backs, 10);
        EXPECT_FALSE(chest->isClosing()) << "after " << backs << " presses of the back key";
        driver.Back();
        EXPECT_TRUE(chest->isClosing());
        WaitForButton("btnPlay");
    }
}

TEST_F(RewardTest, ABurstThatStallsStillLetsThePlayerOut) {
    const auto panel = Push(PanelType::REWARD_COIN);
    panel->Init({coin, 0, 300, {}});
    const WidgetCoinBurst& burst = *panel->widCoinBurst;
    // Compares strings, which sorts like numbers here because the labels from 1,000 to 1,300 have
    // the same length and form. Half of the 300 coins would be 1,150.
    RunUntil([&] { return burst.lblCoin->text() > "1,160"; }, "more than half of the coins");
    burst.coinBurst->vp->Stop();
    Click("btnClose");
    EXPECT_EQ(StockBackAtTitle()[coin], 1300);
}

TEST_F(RewardTest, AttendanceShowsTheMultipleAndGrantsNothingItself) {
    const auto before = Stock();
    const auto panel = Push<PanelRewardAttend>(PanelType::REWARD_ATTEND);
    // The factor 2 turns 200 coins into "+400" and one bomb into "+2", and the total reads 1,400
    // although the stock stays at 1,000.
    panel->Init({{coin, 200}, {bomb, 1}}, 2);
    WaitForButton("btnClose");
    EXPECT_THAT(VisibleLabels(), IsSupersetOf({"+400", "+2", "1,400"}));
    Click("btnClose");
    EXPECT_EQ(StockBackAtTitle(), before);
}

TEST_F(RewardTest, ADrawnChefIsOneThatWasMissing) {
    Push(PanelType::REWARD_CHEF)->Init({chef, 7, 1, {}});
    Click("btnClose");
    WaitForButton("btnPlay");
    EXPECT_TRUE(data().IsUnlockedChef(7));
    EXPECT_EQ(data().GetSelectedChef(), 0);

    for (const int id : Constants::CHEF_IDS) {
        if (id != 21) data().AddChef(id);
    }
    // With 21 as the one chef still missing, an id of 0 can only end in 21, which makes the draw
    // predictable.
    Push(PanelType::REWARD_CHEF)->Init({chef, 0, 1, {}});
    Click("btnSelect");
    EXPECT_TRUE(data().IsUnlockedChef(21));
    EXPECT_EQ(data().GetSelectedChef(), 21);
}

struct Rating {
    const char* button;
    bool endsAsking;
    bool opensStore;
};

class ReviewTest : public RewardTest, public testing::WithParamInterface<Rating> {};

TEST_P(ReviewTest, TheStarsDecideWhatFollows) {
    // Moves the count first, so that the 0 expected below shows a reset and not a count that was
    // never touched.
    data().IncrReviewWaitCount();
    Push<PanelBase>(PanelType::REVIEW);
    Click(GetParam().button);
    WaitForButton("btnPlay");
    EXPECT_EQ(data().GetReviewWaitCount(), 0);
    EXPECT_EQ(data().IsConfirmedReview(), GetParam().endsAsking);
    EXPECT_EQ(driver.host().device().openedUrls.size(), GetParam().opensStore ? 1U : 0U);
    EXPECT_THAT(Analytics(), HasSubstr(GetParam().opensStore ? "\"yes\"" : "\"close\""));
}

// Three stars count like closing the dialog, two end the asking without the store, four do both.
// The button names double as test names and must therefore be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Ratings, ReviewTest,
                         testing::Values(Rating{"btnClose", false, false},
                                         Rating{"btnStar2", true, false},
                                         Rating{"btnStar3", false, false},
                                         Rating{"btnStar4", true, true}),
                         [](const auto& row) { return row.param.button; });

}  // namespace
}  // namespace Tarvo
