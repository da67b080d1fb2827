/*
 * Counts a click on a star as a rating at once, but acts on it only after that rating's clip has
 * ended. OnRated then takes one of three ways out, and each of them reports its own action before
 * the dialog closes. Opening the dialog also resets the wait count in GameData, whether or not a
 * rating follows.
 */
#include "app/dialogs/review/panel_review.h"

#include <array>

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "scene/animation/animation_end_listener.h"
#include "services/analytics/analytic_helper.h"
#include "services/rate/rate_control.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// The word of each rating, from one star up.
constexpr std::array RATINGS = {
    AnalyticHelper::ReviewActions::star1, AnalyticHelper::ReviewActions::star2,
    AnalyticHelper::ReviewActions::star3, AnalyticHelper::ReviewActions::star4,
    AnalyticHelper::ReviewActions::star5,
};

}  // namespace

// Pads the number to two digits: 3 gives "LAni_review_star03".
std::string PanelReview::ClipName(int stars) {
    return fmt::format("LAni_review_star{:02}", stars);
}

void PanelReview::OnAwake() {
    GameData::instance().ResetReviewWaitCount();
}

void PanelReview::OnStart() {
    btnClose->onClick.Add({this, &PanelReview::OnClick_Close});
    for (int stars = 1; stars <= STARS; ++stars) {
        // The buttons count from 0 and the ratings from 1. Each handler keeps its own copy of
        // `stars`.
        btnStars[stars - 1]->onClick.Add({this, [this, stars] { OnClick_Star(stars); }});
    }
}

void PanelReview::OnClick_Star(int stars) {
    AnalyticHelper::ReportReviewAction(RATINGS.at(stars - 1));
    animStars->Play(ClipName(stars), Action(this, [this, stars] { OnRated(stars); }));
}

void PanelReview::OnRated(int stars) {
    // The player has left while the stars were still lighting up.
    if (isClosing()) return;
    // With the default limits, 4 and 5 go to the store prompt, 1 and 2 are confirmed without it,
    // and 3 is left unconfirmed.
    if (stars >= starsForOpenReview) return OnClick_Yes();
    if (stars <= starsForIgnoire) GameData::instance().SetConfirmedReview();
    OnClick_Close();
}

void PanelReview::OnClick_Yes() {
    AnalyticHelper::ReportReviewAction(AnalyticHelper::ReviewActions::yes);
    GameData::instance().SetConfirmedReview();
    RateControl::ShowPrompt();
    Close();
}

void PanelReview::OnClick_Close() {
    AnalyticHelper::ReportReviewAction(AnalyticHelper::ReviewActions::close);
    Close();
}

}  // namespace Tarvo
