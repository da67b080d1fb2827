/*
 * Fixes the event names and the parameter values that analytics receives, grouped by the place or
 * occasion they belong to. A word from EventNames names the event, and a word from another group
 * usually becomes its `name` or `button`: SHOP_ACTION with ShopActions::gatcha sends the event
 * SHOP_ACTION whose `button` is gatcha. Some words occur in several groups, so only the event
 * tells them apart. Changing a text starts a new word for analytics, and the old data stays under
 * the old one.
 */
#pragma once

/// The words that analytics receives, spelled as they are sent. A button's action is a word of the
/// screen that has the button.
namespace Tarvo::AnalyticHelper {

namespace EventNames {
// The AD events belong to rewarded ads: the click, the opening with its elapsed time and the end
// with its success.
inline constexpr const char* AD_CLICK = "AD_CLICK";
inline constexpr const char* AD_OPEN = "AD_OPEN";
inline constexpr const char* AD_END = "AD_END";
// The VIDEO events belong to interstitials. VIDEO_SHOW is the one sent at the end, with the
// success.
inline constexpr const char* VIDEO_CLICK = "VIDEO_CLICK";
inline constexpr const char* VIDEO_OPEN = "VIDEO_OPEN";
inline constexpr const char* VIDEO_SHOW = "VIDEO_SHOW";
// Both cross-promotion events carry the location as `name` and the promoted app as `app`.
inline constexpr const char* CROSSPROMOTION_VIEW = "CROSSPROMOTION_VIEW";
inline constexpr const char* CROSSPROMOTION_CLICK = "CROSSPROMOTION_CLICK";
// An event ending in ACTION is meant for ReportButtonAction, and its `button` says what was
// pressed.
inline constexpr const char* AGREEMENT_ACTION = "AGREEMENT_ACTION";
inline constexpr const char* ATTEND_ACTION = "ATTEND_ACTION";
inline constexpr const char* REVIEW_ACTION = "REVIEW_ACTION";
inline constexpr const char* TITLE_ACTION = "TITLE_ACTION";
inline constexpr const char* OPTION_ACTION = "OPTION_ACTION";
inline constexpr const char* SHOP_ACTION = "SHOP_ACTION";
// The tutorial pair carries the tutorial's `type` and no button.
inline constexpr const char* TUTORIAL_START = "TUTORIAL_START";
inline constexpr const char* TUTORIAL_END = "TUTORIAL_END";
inline constexpr const char* INGAME_ACTION = "INGAME_ACTION";
inline constexpr const char* PAUSE_ACTION = "PAUSE_ACTION";
inline constexpr const char* RESULT_ACTION = "RESULT_ACTION";
// The stage events sent by the ReportGame functions carry the stage number as text; a continue
// adds the way of continuing.
inline constexpr const char* STAGE_START = "STAGE_START";
inline constexpr const char* STAGE_CONTINUE = "STAGE_CONTINUE";
// Not to be confused with STAGE_FAIL, which ReportGameFail sends; this word and the next one are
// button events.
inline constexpr const char* STAGE_RESULT_FAIL_ACTION = "STAGE_RESULT_FAIL_ACTION";
inline constexpr const char* STAGE_RESULT_CLEAR_ACTION = "STAGE_RESULT_CLEAR_ACTION";
inline constexpr const char* STAGE_FAIL = "STAGE_FAIL";
inline constexpr const char* STAGE_CLEAR = "STAGE_CLEAR";
inline constexpr const char* CHEST_GET = "CHEST_GET";
// The ad locations hold the same pair in lower case. The spellings differ, so analytics sees
// separate words.
inline constexpr const char* LEVELUP_EVEN = "LEVELUP_EVEN";
inline constexpr const char* LEVELUP_ODD = "LEVELUP_ODD";
}  // namespace EventNames

// A location's name is the word that it sends.
// NOLINTBEGIN(readability-identifier-naming)
namespace RewardAdLocations {
// These go out as the `name` of the AD events. The click, show and end of one ad need the same
// word, since nothing else links them.
inline constexpr const char* attend = "attend";
inline constexpr const char* shop = "shop";
inline constexpr const char* ingame = "ingame";
inline constexpr const char* revive = "revive";
inline constexpr const char* reward = "reward";
inline constexpr const char* chest = "chest";
inline constexpr const char* levelup_even = "levelup_even";
inline constexpr const char* levelup_odd = "levelup_odd";
// The buy words occur again in InGameActions with the same texts; here they say where an ad was
// offered, there which button was pressed.
inline constexpr const char* buy_bomb = "buy_bomb";
inline constexpr const char* buy_levelup = "buy_levelup";
inline constexpr const char* buy_shuffle = "buy_shuffle";
inline constexpr const char* buy_doubleScore = "buy_doubleScore";
inline constexpr const char* stage = "stage";
}  // namespace RewardAdLocations

namespace InterstitialAdLocations {
// These go out as the `name` of the VIDEO events.
inline constexpr const char* pause = "pause";
inline constexpr const char* result = "result";
// The same texts as in RewardAdLocations, so the event alone tells an interstitial from a rewarded
// ad.
inline constexpr const char* levelup_even = "levelup_even";
inline constexpr const char* levelup_odd = "levelup_odd";
}  // namespace InterstitialAdLocations

namespace CrossPromotionLocations {
// These go out as `name` beside the promoted app.
inline constexpr const char* title = "title";
inline constexpr const char* result = "result";
inline constexpr const char* ingame = "ingame";
}  // namespace CrossPromotionLocations

namespace BuyLocations {
// The location for ReportBuy, which passes it on to TrackBuy as `where`.
inline constexpr const char* title = "title";
inline constexpr const char* shop = "shop";
inline constexpr const char* ingame = "ingame";
inline constexpr const char* result = "result";
inline constexpr const char* levelup = "levelup";
inline constexpr const char* chest = "chest";
}  // namespace BuyLocations

namespace AgreementActions {
// The prefix is part of the word and keeps the same choice apart when it is made in two places:
// first_agree and option_agree.
inline constexpr const char* first_agree = "first_agree";
inline constexpr const char* first_withdraw = "first_withdraw";
inline constexpr const char* option_agree = "option_agree";
inline constexpr const char* option_withdraw = "option_withdraw";
inline constexpr const char* option_privacypolicy = "option_privacypolicy";
}  // namespace AgreementActions

namespace ReviewActions {
// Buttons for ReportReviewAction, which supplies the event REVIEW_ACTION itself.
inline constexpr const char* close = "close";
inline constexpr const char* yes = "yes";
// Each rating from one to five is a whole word, so a numeric rating has to be mapped to its
// constant before it is reported.
inline constexpr const char* star1 = "star1";
inline constexpr const char* star2 = "star2";
inline constexpr const char* star3 = "star3";
inline constexpr const char* star4 = "star4";
inline constexpr const char* star5 = "star5";
}  // namespace ReviewActions

namespace RewardActions {
// EventNames has no event named after this group, so the caller chooses the one that carries these
// buttons.
inline constexpr const char* close = "close";
inline constexpr const char* claim = "claim";
inline constexpr const char* claim_free = "claim_free";
inline constexpr const char* more = "more";
}  // namespace RewardActions

namespace TitleActions {
// Buttons for TITLE_ACTION.
inline constexpr const char* option = "option";
inline constexpr const char* rank = "rank";
inline constexpr const char* achievement = "achievement";
inline constexpr const char* tutorial = "tutorial";
inline constexpr const char* start = "start";
inline constexpr const char* shop = "shop";
inline constexpr const char* book = "book";
// The click and start words pair up by suffix, click_l1 with start_l1, while cancel_select does
// not tell which one was given up.
inline constexpr const char* click_l1 = "click_l1";
inline constexpr const char* click_l2 = "click_l2";
inline constexpr const char* click_l3 = "click_l3";
inline constexpr const char* cancel_select = "cancel_select";
inline constexpr const char* start_l1 = "start_l1";
inline constexpr const char* start_l2 = "start_l2";
inline constexpr const char* start_l3 = "start_l3";
}  // namespace TitleActions

namespace OptionActions {
// PauseActions takes in this whole group, so a word added here can be used there too.
inline constexpr const char* language = "language";
inline constexpr const char* rate = "rate";
inline constexpr const char* credit = "credit";
inline constexpr const char* contact = "contact";
inline constexpr const char* moregames = "moregames";
inline constexpr const char* policy = "policy";
inline constexpr const char* login = "login";
inline constexpr const char* logout = "logout";
inline constexpr const char* rank = "rank";
inline constexpr const char* achievement = "achievement";
}  // namespace OptionActions

namespace PauseActions {
using namespace OptionActions;
// A word declared here wins over one of the same name from OptionActions; PauseActions::language
// finds none here and resolves to the option's word.
inline constexpr const char* option = "option";
inline constexpr const char* resume = "resume";
inline constexpr const char* restart = "restart";
inline constexpr const char* exit = "exit";
inline constexpr const char* tutorial = "tutorial";
}  // namespace PauseActions

namespace ShopActions {
// The spelling is the word that is sent, so it has to stay as it is for the data to remain in one
// series.
inline constexpr const char* gatcha = "gatcha";
inline constexpr const char* reward = "reward";
}  // namespace ShopActions

namespace InGameActions {
inline constexpr const char* pause = "pause";
inline constexpr const char* shop = "shop";
inline constexpr const char* levelup = "levelup";
// Each of the four items has a click, a cancel, a use and a buy word; a new item needs all four to
// be reported alike.
inline constexpr const char* click_bomb = "click_bomb";
inline constexpr const char* click_levelup = "click_levelup";
inline constexpr const char* click_shuffle = "click_shuffle";
// The capital S is part of the text that is sent, unlike the lower-case style of the other items.
inline constexpr const char* click_doubleScore = "click_doubleScore";
inline constexpr const char* cancel_bomb = "cancel_bomb";
inline constexpr const char* cancel_levelup = "cancel_levelup";
inline constexpr const char* cancel_shuffle = "cancel_shuffle";
inline constexpr const char* cancel_doubleScore = "cancel_doubleScore";
inline constexpr const char* use_bomb = "use_bomb";
inline constexpr const char* use_levelup = "use_levelup";
inline constexpr const char* use_shuffle = "use_shuffle";
inline constexpr const char* use_doubleScore = "use_doubleScore";
inline constexpr const char* buy_bomb = "buy_bomb";
inline constexpr const char* buy_levelup = "buy_levelup";
inline constexpr const char* buy_shuffle = "buy_shuffle";
inline constexpr const char* buy_doubleScore = "buy_doubleScore";
// Names no item, unlike the cancel words above.
inline constexpr const char* cancel_buy_item = "cancel_buy_item";
}  // namespace InGameActions

namespace ResultActions {
// The same text as PauseActions::exit; the event shows which screen was left.
inline constexpr const char* exit = "exit";
inline constexpr const char* revive = "revive";
inline constexpr const char* retry = "retry";
inline constexpr const char* next = "next";
inline constexpr const char* skip = "skip";
inline constexpr const char* replay = "replay";
}  // namespace ResultActions

namespace ContinueTypes {
// Values for ReportGameContinue: stage 12 continued with a coin sends STAGE_CONTINUE with `stage`
// 12 and `name` coin.
inline constexpr const char* coin = "coin";
inline constexpr const char* ad = "ad";
}  // namespace ContinueTypes
// NOLINTEND(readability-identifier-naming)

}  // namespace Tarvo::AnalyticHelper
