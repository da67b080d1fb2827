/*
 * Tests offers, ads and item buttons on a small panel of their own, away from the real dialogs.
 * OpenCounter registers that panel and pushes it over the title, and OpenOffer puts one offer for
 * two bombs on it. The callbacks of the offer append words to calls, so one string shows which
 * were told, in what order and with what result. After each attempt the tests wait for the counter
 * to be back on top, and then compare that string, the coins and the items.
 */
#include <algorithm>

#include "app/dialogs/ads/ad_pacing.h"
#include "app/offers/widget_use_item.h"
#include "app/startup/g.h"
#include "content/theme/dialog.h"
#include "content/widgets/item_button.h"
#include "content/widgets/offer_buttons.h"
#include "engine/widgets/bars/progress_bar.h"
#include "support/game_test.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/panel_base.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

using enum ProductItemType;
using testing::Contains;
using testing::HasSubstr;

constexpr Money VIDEO = Money::DEFAULT_PRICE_AD;
constexpr Money COINS_100{MoneyType::coin, 100};

/// A dialog over the title that holds whatever a test builds, and a player with 150 coins.
class OfferTest : public GameTest {
protected:
    // The coins are stored before OpenCounter goes to the title, so the game starts with them.
    void SetUp() override { driver.Set("_COIN", 150); }

    void OpenCounter(std::function<void(const Builder&)> build) {
        GoToTitle();
        PanelTemplates::instance().Add("counter", [build = std::move(build)](SceneObject& root) {
            build(Popup(root.Add<PanelBase>()));
        });
        // The panel is built from the template during this push and the frames after it, so
        // callers can use the widgets that build has stored once this function returns.
        UINavigationController::instance()->PushPanel("counter");
        driver.RunFrames(30);
    }

    /// Offers two bombs.
    void OpenOffer(Money price, const OfferOptions& options = {}) {
        // The currency picks the kind of offer. Only a price in ads gives the video variant, which
        // a later test casts to WidgetProductBuyAd.
        OpenCounter([&](const Builder& counter) {
            if (price.type == MoneyType::ad) {
                offer = VideoOffer(counter, "btnBuy", "Free", {}, options);
            } else {
                offer = CoinOffer(counter, "btnBuy", "Buy", {}, options);
            }
        });
        // The product has id 5 and amount 2. A purchase that goes through reads "click paid done;"
        // in calls. The leading spaces and the semicolon keep several attempts apart in one
        // string.
        offer->Init(
            {bomb, 5, 2, price}, "shop", [this] { calls += "click"; },
            [this](bool success) { calls += success ? " paid" : " unpaid"; },
            [this](bool success) { calls += success ? " done;" : " failed;"; });
    }

    /// Waits for the counter to be on top again, with nothing left over from what covered it.
    void ExpectBackAtCounter() {
        WaitForPanel("counter");
        // These are checked only once the counter is on top, because an ad panel holds the music
        // and the ads flag while it is open.
        EXPECT_FALSE(UINavigationController::instance()->isOpenedBlocker());
        EXPECT_FALSE(G::flags().isOpenedAds);
        EXPECT_FALSE(IsMusicPaused());
    }

    bool IsMusicPaused() { return driver.host().audio().music().isPaused; }
    // Empties the string as it returns it, so each comparison covers just the calls since the one
    // before.
    std::string TakeCalls() { return std::exchange(calls, ""); }
    static GameData& data() { return GameData::instance(); }

    Ref<WidgetProductBuy> offer;
    std::string calls;
};

TEST_F(OfferTest, CoinsBuyOnceAndTheFeedbackGrantsOnce) {
    OpenOffer(COINS_100, {.feedback = PanelType::COMPLETE_BUY_ITEM});
    EXPECT_EQ(offer->btnBuy->normalSprite(), "button_orange");
    Click("btnBuy");
    // The second click comes while the first purchase is still under way. It must add neither a
    // second "click" nor a second charge.
    offer->Click();
    EXPECT_EQ(TakeCalls(), "click paid");

    Click("btnClose");
    ExpectBackAtCounter();
    // The end of the purchase is told only after the feedback panel has closed, and the two bombs
    // are there by then.
    EXPECT_EQ(TakeCalls(), " done;");
    EXPECT_EQ(data().GetCoin(), 50);
    EXPECT_EQ(data().GetItem(bomb), 2);
    EXPECT_EQ(offer->btnBuy->normalSprite(), "button_gray");

    Click("btnBuy");
    EXPECT_EQ(TopPanel(), "need_coin");
    // With 50 coins against a price of 100 no payment is tried, so neither "paid" nor "unpaid" is
    // told. The failure follows when need_coin closes.
    EXPECT_EQ(TakeCalls(), "click");
    Click("btnClose");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), " failed;");
    EXPECT_EQ(data().GetCoin(), 50);

    // 50 more coins make exactly 100, which is enough. UpdateStatus then brings the button's face
    // up to date.
    data().IncrCoin(50);
    offer->UpdateStatus();
    EXPECT_EQ(offer->btnBuy->normalSprite(), "button_orange");
}

TEST_F(OfferTest, WithoutPanelsEveryOutcomeIsToldAtOnce) {
    // UNKNOWN stands for no panel, so a lack of coins is told as a failure at once instead of
    // after need_coin.
    OpenOffer(COINS_100, {.notEnough = PanelType::UNKNOWN});
    offer->SetBuyPredicate([](const ProductInfo&) { return false; });
    Click("btnBuy");
    EXPECT_EQ(TakeCalls(), "click unpaid failed;");

    offer->SetBuyPredicate([](const ProductInfo&) { return true; });
    Click("btnBuy");
    Click("btnBuy");
    // The first click takes 150 down to 50. The second fails for lack of coins before the
    // predicate is asked, hence no "unpaid" in its part.
    EXPECT_EQ(TakeCalls(), "click paid done;click failed;");
    EXPECT_EQ(data().GetCoin(), 50);
    // Paying alone grants nothing. The items come with the feedback panel, which this offer does
    // not have.
    EXPECT_EQ(data().GetItem(bomb), 0);
}

TEST_F(OfferTest, AConfirmationDecidesWhetherCoinsAreSpent) {
    OpenOffer(COINS_100);
    offer->confirmPanelType = PanelType::CONFIRM_BUY;
    // Changes the balance while the confirmation is open and undoes that afterwards. With -100 the
    // player has 50 coins at the moment of "yes", so the payment fails, and then 150 again.
    const auto answer = [this](const char* button, int coinsMeanwhile = 0) {
        Click("btnBuy");
        data().IncrCoin(coinsMeanwhile);
        Click(button);
        ExpectBackAtCounter();
        data().IncrCoin(-coinsMeanwhile);
        return TakeCalls();
    };
    // Closing the confirmation is no outcome at all: neither a payment nor a failure is told.
    EXPECT_EQ(answer("btnClose"), "click");
    EXPECT_EQ(answer("btnYes", -100), "click unpaid failed;");
    EXPECT_EQ(data().GetCoin(), 150);
    EXPECT_EQ(answer("btnYes"), "click paid done;");
    EXPECT_EQ(data().GetCoin(), 50);
}

TEST_F(OfferTest, TheFreeFaceReplacesThePriceOnlyWhenThereIsNone) {
    OpenOffer(COINS_100);
    offer->widBuyNormal = offer->object().AddChild("Normal");
    offer->widBuyFree = offer->object().AddChild("Free");
    offer->widEnabledChildren = {offer->widBuyNormal};
    const auto faces = [this](int price) {
        offer->SetProduct({bomb, 0, 1, {MoneyType::coin, price}});
        return std::pair(offer->widBuyNormal->activeSelf(), offer->widBuyFree->activeSelf());
    };
    // With 150 coins, 0 shows the free face and 100 the normal one. 1500 is out of reach, so both
    // are hidden, but its price label must still be there.
    EXPECT_EQ(faces(0), std::pair(false, true));
    EXPECT_EQ(faces(100), std::pair(true, false));
    EXPECT_EQ(faces(1500), std::pair(false, false));
    EXPECT_THAT(VisibleLabels(), Contains("1,500"));
}

TEST_F(OfferTest, APriceOfSeveralVideosCountsDownAndOnPastZero) {
    OpenOffer({MoneyType::ad, 2});
    LabelWidget& count = Builder(*offer).Badge("", {});
    offer.As<WidgetProductBuyAd>()->lblCount = count;
    // The first video brings 2 down to 1 and counts as unpaid, the second reaches 0 and pays. The
    // count is not reset, so a third goes to -1 and pays as well.
    for (const auto& [outcome, remaining] : {std::pair("click unpaid failed;", "1"),
                                             {"click paid done;", "0"},
                                             {"click paid done;", "-1"}}) {
        Click("btnBuy");
        WatchVideo();
        ExpectBackAtCounter();
        EXPECT_EQ(TakeCalls(), outcome);
        EXPECT_EQ(count.text(), remaining);
    }
}

TEST_F(OfferTest, OfflineAVideoIsRefusedAndLooksSo) {
    OpenOffer(VIDEO);
    driver.host().device().online = false;
    Click("btnBuy");
    // The refusal comes without any ad panel, so the counter is still on top right after it.
    EXPECT_EQ(TakeCalls(), "click failed;");
    EXPECT_EQ(TopPanel(), "counter");
    offer->UpdateStatus();
    EXPECT_FALSE(offer->isEnabled());
}

TEST_F(OfferTest, AVideoLeftEarlyEarnsNothingAndTheNextOnePays) {
    OpenOffer(VIDEO, {.feedback = PanelType::COMPLETE_BUY_ITEM});
    Click("btnBuy");
    WaitForButton("btnAdClose");
    driver.Background();
    driver.Foreground();
    // Returning from the background must not restart the music while the ad is still open.
    EXPECT_TRUE(IsMusicPaused());
    Click("btnAdClose");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), "click unpaid failed;");

    // Left a moment before its end: the video's end comes while its card fades out.
    Click("btnBuy");
    WaitForButton("btnAdClose");
    // Brings the click close to the end of the video, so that its end and the early exit meet.
    // Only the exit may count, and only once.
    driver.RunFrames(170);
    driver.Click("btnAdClose");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), "click unpaid failed;");

    Click("btnBuy");
    WatchVideo();
    Click("btnClose");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), "click paid done;");
    EXPECT_EQ(data().GetItem(bomb), 2);
    EXPECT_EQ(data().GetRewardAdViewCount(5), 0);
}

TEST_F(OfferTest, ASlowVideoCanBeGivenUpOrRunsOutOfTime) {
    driver.host().ads().script.loadSeconds = 600;
    OpenOffer(VIDEO);
    Click("btnBuy");
    // The cancel button is held back at first, so this early it cannot be clicked yet. The wait
    // below lasts until it is.
    driver.RunFrames(25);
    EXPECT_FALSE(CanClick("btnCancel"));
    WaitForButton("btnCancel");
    driver.Back();
    driver.RunFrames(30);
    // The back key does not close the ad panel. Cancelling is the only way out before time runs
    // out.
    EXPECT_EQ(TopPanel(), "ad_video");
    Click("btnCancel");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), "click unpaid failed;");

    // This time nothing is clicked. The loading gives up by itself, shows its message and closes,
    // with the same calls as a cancelled video.
    Click("btnBuy");
    RunUntil([] { return std::ranges::count(VisibleLabels(), "No ad is available right now."); },
             "the failure mark");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), "click unpaid failed;");
}

TEST_F(OfferTest, AVideoThatFailsToShowLeavesNothingBehind) {
    OpenOffer(VIDEO);
    driver.host().ads().script.failsToShow = true;
    Click("btnBuy");
    ExpectBackAtCounter();
    EXPECT_EQ(TakeCalls(), "click unpaid failed;");
}

TEST_F(OfferTest, AnAdPanelThatGoesWithItsSceneGivesTheSoundBack) {
    driver.host().ads().script.loadSeconds = 600;
    OpenOffer(VIDEO);
    Click("btnBuy");
    WaitForButton("btnCancel");
    // Reloading takes the counter away together with the ad panel, so ExpectBackAtCounter cannot
    // be used and the flags are checked one by one.
    UINavigationController::instance()->ReloadScene();
    WaitForButton("btnPlay");
    EXPECT_FALSE(G::flags().isOpenedAds);
    EXPECT_FALSE(IsMusicPaused());
}

TEST_F(OfferTest, InterstitialsKeepTheirDistance) {
    OpenOffer(VIDEO);
    const auto showsAd = [this] {
        // The callback must run once in every case, whether an ad was shown, failed or was held
        // back, since the game goes on from it.
        OpenAdInterstitial("pause", [this] { calls += "on"; });
        const bool isOpen = TopPanel() == "ad_interstitial";
        // An ad that fails to show closes without a click.
        if (isOpen && !driver.host().ads().script.failsToShow) Click("btnAdClose");
        ExpectBackAtCounter();
        EXPECT_EQ(TakeCalls(), "on");
        return isOpen;
    };
    EXPECT_TRUE(showsAd());
    EXPECT_THAT(Analytics(), HasSubstr("VIDEO_SHOW"));
    EXPECT_FALSE(showsAd());

    // 91 is enough to let the next ad through, whereas directly after the first one none came.
    driver.AdvanceClock(91);
    driver.host().ads().script.failsToShow = true;
    EXPECT_TRUE(showsAd());
    EXPECT_TRUE(showsAd());
    EXPECT_FALSE(showsAd()) << "two failures count as one that was shown";

    driver.AdvanceClock(91);
    data().SetPurchasedNoAds();
    // The distance has passed again, so only the purchase can hold this one back.
    EXPECT_FALSE(showsAd());
}

TEST_F(OfferTest, AnItemThatIsNotOwnedIsBoughtAndThenUsed) {
    Ref<VWidgetUseItem> item;
    OpenCounter([&](const Builder& counter) { item = BuildItemButton(counter, bomb, {}); });
    item->onUse().AddListener([this](ProductItemType type) { calls += NameOf(type); });
    EXPECT_FALSE(CanClick("btnUse"));

    // The predicate is asked before the shop panel opens. When it refuses, the tap leaves the
    // counter on top.
    item->Init([](ProductItemType) { return false; });
    Click("btnBuy");
    EXPECT_EQ(TopPanel(), "counter");

    item->Init([](ProductItemType) { return true; });
    Click("btnBuy");
    Click("btnClose");
    ExpectBackAtCounter();
    // Closing the panel without buying must not use anything.
    EXPECT_EQ(TakeCalls(), "");

    Click("btnBuy");
    Click("btnCoin1");
    Click("btnClose");
    ExpectBackAtCounter();
    // The use follows by itself once the panel has closed after a purchase. This listener only
    // notes it and spends nothing, so the bomb is still owned and btnUse can be clicked.
    EXPECT_EQ(TakeCalls(), "bomb");
    EXPECT_EQ(data().GetCoin(), 50);
    EXPECT_TRUE(CanClick("btnUse"));
    EXPECT_THAT(Analytics(), HasSubstr("use_bomb"));

    data().UseItem(bomb);
    EXPECT_TRUE(CanClick("btnBuy"));
}

TEST_F(OfferTest, ATimedItemRefillsOnlyWhileNoneIsOwned) {
    Ref<WidgetUseItemT> item;
    OpenCounter([&](const Builder& counter) {
        item = counter.object().Add<WidgetUseItemT>();
        item->duration = 2;
        item->btnUse = counter.Button("btnUse", "Use", Tone::Primary, {});
        item->widBadge = counter.Sprite("badge_red").object();
        item->barTimer = counter.Bar({0, -100}, 200);
    });
    item->onUse().AddListener([this](ProductItemType) { data().UseItem(bomb); });
    // At 60 frames a second this is more than three times the duration of 2, and still only one
    // bomb is given, because the timer rests while one is owned.
    driver.RunFrames(400);
    EXPECT_EQ(data().GetItem(bomb), 1);
    EXPECT_TRUE(item->widBadge->activeSelf());

    Click("btnUse");
    // Half of the 120 frames that a refill takes, so the bar stands near 0.5. The 65 frames below
    // pass the end and leave one bomb and a full bar.
    driver.RunFrames(60);
    EXPECT_FALSE(item->widBadge->activeSelf());
    EXPECT_NEAR(item->barTimer->value(), 0.5, 0.05);
    driver.RunFrames(65);
    EXPECT_EQ(data().GetItem(bomb), 1);
    EXPECT_EQ(item->barTimer->value(), 1);
}

}  // namespace
}  // namespace Tarvo
