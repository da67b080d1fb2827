/*
 * Drives the ad service against a scripted network and checks callbacks, request counts and the
 * cards on screen. A test starts the service, sets the script, asks for an ad, advances frames and
 * then plays the viewer through the card. Callbacks arrive as time is advanced, so the number of
 * frames run between two steps is part of what is tested.
 */
#include "core/device/engine_util.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "services/ads/ad_control.h"
#include "services/ads/ad_service_editor.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using Script = PlaceholderAdNetwork::Script;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds a full-screen request may take; the scripted loads of 4.5 and 6 seconds lie on either
// side.
constexpr int TIMEOUT = 5;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        // All three formats get a bare AdCard, so Card can find whichever one is showing.
        for (const char* path :
             {AdCard::BANNER_TEMPLATE, AdCard::INTERSTITIAL_TEMPLATE, AdCard::REWARDED_TEMPLATE}) {
            Template::Register(path, [](SceneObject& root) { root.Add<AdCard>(); });
        }
    }

    static void Start() { AdControl::Init({{"VIDEO", "video-unit"}}, false, true, false); }

    // Null means that no ad is on screen.
    static AdCard* Card() {
        const auto cards = World::instance().FindAll<AdCard>();
        return cards.empty() ? nullptr : cards.front();
    }

    void Show(AdFormat format) {
        const Callback<bool> note = [this](bool success) { results.push_back(success); };
        format == AdFormat::Rewarded ? AdControl::ShowRewardVideo(note, TIMEOUT)
                                     : AdControl::ShowInterstitial(note, TIMEOUT);
    }

    // Needs a card on screen. The reward is reported before the closing, though a scripted delay
    // can make it reach the service later.
    static void Leave(bool isWatchedOut) {
        if (isWatchedOut) Card()->onRewardEarned();
        Card()->onClosed();
    }

    // One entry for each completed request in order of completion, so a missing or doubled
    // callback shows up as a wrong length.
    std::vector<bool> results;
};

TEST_F(AdsTest, WithoutAServiceOrANetworkEveryRequestFailsAtOnce) {
    AdControl::SetGDPRConsent(true);
    Show(AdFormat::Rewarded);
    EXPECT_FALSE(AdControl::CanShowInterstitial());
    Start();
    // Consent given while there was no service has not been kept.
    EXPECT_FALSE(AdControl::GetGDPRConsent());
    host.ads().script.loadSeconds = 1;
    Show(AdFormat::Rewarded);

    host.device().online = false;
    AdControl::FetchAll();
    Show(AdFormat::Rewarded);
    Show(AdFormat::Interstitial);
    // Four ads were asked for but three answers are in: no frame has run, so the request made
    // online is still loading.
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_EQ(AdControl::reqCountRewardVideo(), 1) << "Only the request made online";
    EXPECT_EQ(AdControl::reqCountInterstitial(), 0);
}

TEST_F(AdsTest, EveryOutcomeCompletesOnceAndFetchesTheNextAd) {
    // NeverSeesIt also means that no card may appear.
    enum class Viewer { NeverSeesIt, WatchesOut, LeavesEarly };
    struct Case {
        const char* name;
        AdFormat format;
        Script script;
        Viewer viewer;
        bool success;
        bool timesOut = false;
    };
    constexpr AdFormat VIDEO = AdFormat::Rewarded;
    constexpr AdFormat STILL = AdFormat::Interstitial;
    const Case cases[] = {
        {"watched", VIDEO, {}, Viewer::WatchesOut, true},
        {"slow load", VIDEO, {.loadSeconds = 4.5F}, Viewer::WatchesOut, true},
        {"left early", VIDEO, {}, Viewer::LeavesEarly, false},
        {"late reward", VIDEO, {.rewardDelay = 0.25F}, Viewer::WatchesOut, true},
        {"too late a reward", VIDEO, {.rewardDelay = 0.7F}, Viewer::WatchesOut, false},
        {"failed load", VIDEO, {.failsToLoad = true}, Viewer::NeverSeesIt, false},
        {"failed show", VIDEO, {.failsToShow = true}, Viewer::NeverSeesIt, false},
        {"time-out", VIDEO, {.loadSeconds = 6}, Viewer::NeverSeesIt, false, true},
        {"interstitial", STILL, {}, Viewer::LeavesEarly, true},
        {"interstitial: failed load", STILL, {.failsToLoad = true}, Viewer::NeverSeesIt, false},
        {"interstitial: never opened", STILL, {.failsToShow = true}, Viewer::NeverSeesIt, false},
        {"interstitial: time-out", STILL, {.loadSeconds = 6}, Viewer::NeverSeesIt, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Drops the service of the case before, so that the request counts start from zero.
        AdControl::SetImpl(nullptr);
        Start();
        results.clear();
        host.ads().script = each.script;

        Show(each.format);
        // Longer than the time-out of 5 seconds and the slowest load of 6, so an ad that arrives
        // after its request has timed out must not open a card.
        RunSeconds(7);
        ASSERT_EQ(Card() != nullptr, each.viewer != Viewer::NeverSeesIt);
        if (Card()) Leave(each.viewer == Viewer::WatchesOut);
        // Leaves time for a delayed reward, which still counts after 0.25 seconds but not after
        // 0.7, and for a second callback that would be wrong.
        RunSeconds(7);
        EXPECT_THAT(results, ElementsAre(each.success));
        EXPECT_EQ(Card(), nullptr);
        // One request for this ad and one for the next, which is fetched after a failure too. The
        // sum serves both formats, as the other count stays at zero.
        EXPECT_EQ(AdControl::reqCountRewardVideo() + AdControl::reqCountInterstitial(), 2);
        EXPECT_EQ(AdControl::isRequestVideoTimeout() || AdControl::isRequestInterstitialTimeout(),
                  each.timesOut);
    }
}

TEST_F(AdsTest, APreloadedAdShowsAtOnceAndItsEventsComeOneAFrame) {
    Start();
    AdControl::FetchAll();
    RunFrames(3);
    EXPECT_EQ(Card(), nullptr);
    int openings = 0;
    AdControl::onOpenedAd().AddListener([&](float) { ++openings; });

    // No frame runs before the card is checked, so it has to come from the preload.
    Show(AdFormat::Rewarded);
    ASSERT_NE(Card(), nullptr);
    AdControl::FetchAll();
    // The ad is opened, rewarded and closed without a frame in between. The first frame then
    // delivers only the opening, and the result follows in the second.
    Leave(true);
    RunFrames();
    EXPECT_EQ(openings, 1);
    EXPECT_THAT(results, IsEmpty());
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true));
    // The listener is dropped by the time the ad is done, so it has to be added again for the next
    // one.
    EXPECT_EQ(AdControl::onOpenedAd().listenerCount(), 0);
}

TEST_F(AdsTest, ACancelledRequestNeverCompletes) {
    Start();
    host.ads().script.rewardDelay = 0.3F;
    Show(AdFormat::Rewarded);
    RunFrames(3);
    Leave(true);
    RunFrames(3);
    // The ad is already closed and only its delayed reward is awaited. Cancelling drops the
    // callback, yet the next ad is still fetched, which makes two requests.
    AdControl::CancelRewardVideo();
    RunSeconds(2);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(AdControl::reqCountRewardVideo(), 2);
}

TEST_F(AdsTest, AFailedPreloadWaitsForTheNextRequest) {
    Start();
    host.ads().script.failsToLoad = true;
    AdControl::FetchAll();
    RunSeconds(2);
    AdControl::FetchAll();
    // Two formats times two calls. The 2 seconds that follow must add nothing, since a failed
    // preload is not repeated by itself.
    EXPECT_EQ(AdControl::reqCountRewardVideo() + AdControl::reqCountInterstitial(), 4);
    RunSeconds(2);
    EXPECT_EQ(AdControl::reqCountRewardVideo() + AdControl::reqCountInterstitial(), 4);

    host.ads().script.failsToLoad = false;
    Show(AdFormat::Interstitial);
    RunFrames(2);
    ASSERT_NE(Card(), nullptr);
    Leave(false);
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(true));
    // Two failed preloads came before these.
    EXPECT_EQ(AdControl::reqCountInterstitial(), 4) << "the shown ad, then the next";
}

TEST_F(AdsTest, WhereConsentIsNeededAdsAreImpersonalWithoutIt) {
    struct Case {
        const char* country;
        // Empty when the user has not been asked, which counts as a refusal in DE but does not
        // matter in US.
        std::optional<bool> consent;
        bool isImpersonal;
        std::vector<std::string> networksTold;
    };
    const Case cases[] = {
        {"DE", std::nullopt, true, {}},
        {"DE",
         true,
         false,
         {"SetConsentText(true, 1)", "SetHasUserConsent(true)", "SetConsent(true)",
          "SetConsentMetaData(true)", "SetConsentStatus(1, 0)"}},
        {"NO",
         false,
         true,
         {"SetConsentText(true, 0)", "SetHasUserConsent(false)", "SetConsent(false)",
          "SetConsentMetaData(false)", "SetConsentStatus(2, 0)"}},
        {"US", std::nullopt, false, {}},
        {"US", true, false, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.country, each.consent ? int{*each.consent} : -1));
        // Consent is stored, so the answer of one case would otherwise decide the next.
        EncryptedPrefs::DeleteKey(AdServiceImpl::PF_KEY_GDPR_CONSENT);
        host.device().userLocale = {"en", each.country};
        EngineUtil::CheckLocale();
        AdControl::SetImpl(nullptr);
        Start();
        // A copy taken after the start, so that only calls made from here on are compared. In US
        // that list stays empty even when consent is given.
        const std::vector<std::string> earlierCalls = host.ads().mediation().calls();

        if (each.consent) AdControl::SetGDPRConsent(*each.consent);
        AdControl::FetchRewardVideo();
        EXPECT_THAT(std::vector(host.ads().mediation().calls().begin() +
                                    static_cast<std::ptrdiff_t>(earlierCalls.size()),
                                host.ads().mediation().calls().end()),
                    testing::ElementsAreArray(each.networksTold));
        EXPECT_EQ(host.ads().lastRequest().unitId, "video-unit");
        EXPECT_EQ(host.ads().lastRequest().extras.contains("npa"), each.isImpersonal);
    }
}

TEST_F(AdsTest, TheBannerWaitsForItsMomentAndStaysAwayWhenHidden) {
    Start();
    AdControl::SetFirstBannerDelay(3);
    // Asks once per frame and stays within the delay of 3 seconds; the 2 seconds below go past it.
    // All these calls lead to a single request.
    for (int frame = 0; frame < 100; ++frame, RunFrames()) AdControl::ShowBanner(false);
    EXPECT_EQ(Card(), nullptr);
    RunSeconds(2);
    EXPECT_TRUE(AdControl::isVisibleBanner());
    EXPECT_EQ(AdControl::reqCountBanner(), 1);

    AdControl::HideBanner(false);
    EXPECT_EQ(Card(), nullptr);
    AdControl::ShowBanner(false);
    // Shown again without a frame in between, because hiding keeps the loaded banner.
    EXPECT_NE(Card(), nullptr);

    AdControl::ShowBanner(true);
    // Hidden before the requested banner has arrived, so its arrival must not bring it up.
    AdControl::HideBanner(false);
    RunFrames(3);
    EXPECT_EQ(Card(), nullptr) << "It was hidden while it loaded";

    AdControl::ShowBanner(false);
    RunFrames();
    ASSERT_TRUE(AdControl::isVisibleBanner());
    // Takes the banner down at once and blocks later ones, but not the full-screen ads.
    AdControl::SetNoAdsPurchased(true);
    EXPECT_EQ(Card(), nullptr);
    AdControl::ShowBanner(false);
    RunFrames(3);
    EXPECT_FALSE(AdControl::isVisibleBanner());
    Show(AdFormat::Rewarded);
    RunFrames();
    EXPECT_NE(Card(), nullptr) << "The full-screen ads are still served";
}

TEST_F(AdsTest, TheSimulatedServiceSucceedsAfterHalfASecondWhileTimeStands) {
    AdControl::Init(std::make_unique<AdServiceEditor>(), {}, false, true, false);
    // With game time stopped, the half second has to be measured in real time; both requests run
    // side by side and are due together.
    Time::SetScale(0);
    Show(AdFormat::Rewarded);
    Show(AdFormat::Interstitial);
    RunSeconds(0.45);
    EXPECT_THAT(results, IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(results, ElementsAre(true, true));
}

}  // namespace
}  // namespace Tarvo
