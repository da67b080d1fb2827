#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/draw/drawing.h"
#include "support/game_test.h"
#include "ui/navigation/overlays/loading_controller.h"
#include "ui/navigation/overlays/transtion_controller.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

/// A frame as long as first drawing a scene or its cover takes in a window.
constexpr double LONG_FRAME = 0.15;

/// The screen's mean brightness, 0 to 1.
double Brightness() {
    const Image picture = Drawing::Capture();
    double sum = 0;
    for (const Pixel& pixel : picture.pixels) {
        sum += 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
    }
    return sum / double(picture.pixels.size()) / 255;
}

/// The largest change from one picture to the next, as a share of the swing on its side of the
/// darkest picture.
double LargestFadeStep(const std::vector<double>& pictures) {
    const auto darkest = std::ranges::min_element(pictures);
    double largest = 0;
    for (auto picture = pictures.begin() + 1; picture != pictures.end(); ++picture) {
        const double swing = (picture <= darkest ? pictures.front() : pictures.back()) - *darkest;
        largest = std::max(largest, std::abs(*picture - *(picture - 1)) / swing);
    }
    return largest;
}

bool IsFading() {
    const Ref<UINavigationController> navigator = UINavigationController::instance();
    return navigator && navigator->transtionPanel &&
           navigator->transtionPanel->object().activeSelf();
}

bool IsLoading() {
    const Ref<LoadingControllerBase> cover = UINavigationController::instance()->GetLoadingPanel();
    return cover && cover->object().activeSelf();
}

/// Scene changes picture by picture, with a long frame where a window has one: after the frame
/// that starts a fade, as the next draws its cover for the first time, and after the frame that
/// builds a scene.
class SceneChangeTest : public GameTest {
protected:
    /// The brightness of each picture from the last frame until `isDone`.
    std::vector<double> Watch(const std::function<bool()>& isDone) {
        std::vector<double> pictures{Brightness()};
        bool wasFading = false;
        std::string scene = Scenes::activeName();
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > 600) throw std::runtime_error("The scene change went on and on");
            const bool isLong = (IsFading() && !wasFading) || scene != Scenes::activeName();
            wasFading = IsFading();
            scene = Scenes::activeName();
            isLong ? driver.RunFrame(LONG_FRAME) : driver.RunFrames();
            pictures.push_back(Brightness());
        }
        return pictures;
    }
};

TEST_F(SceneChangeTest, NoPictureOfAFadeMovesMoreThanAQuarterOfItsSwing) {
    driver.Set("_AGREEMENT_SHOW", 1);
    RunUntil(IsFading, "the fade to the title");
    const std::vector<double> splashToTitle = Watch([] { return CanClick("btnPlay"); });
    driver.Click("btnPlay");
    const std::vector<double> titleToLoading =
        Watch([] { return Scenes::activeName() == "Game" && !IsFading(); });
    const std::vector<double> loadingToGame = Watch([] { return !IsLoading(); });

    EXPECT_LE(LargestFadeStep(splashToTitle), 0.25);
    EXPECT_LE(LargestFadeStep(titleToLoading), 0.25);
    EXPECT_LE(LargestFadeStep(loadingToGame), 0.25);
}

TEST_F(SceneChangeTest, TheAnsweredConsentLeavesForTheTitleWithoutShowingTheSplashThroughIt) {
    WaitForButton("btnXX_Y");
    driver.Click("btnXX_Y");
    int overTheArt = 0;
    RunUntil(
        [&] {
            const std::vector<std::string> labels = VisibleLabels();
            overTheArt += std::ranges::count(labels, "Welcome!") > 0 &&
                          std::ranges::count(labels, "Loading…") > 0;
            return IsFading();
        },
        "the fade to the title");
    EXPECT_EQ(overTheArt, 0) << "frames of the dialog over the splash's art";
    EXPECT_LE(LargestFadeStep(Watch([] { return CanClick("btnPlay"); })), 0.25);
}

}  // namespace
}  // namespace Tarvo
