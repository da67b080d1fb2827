#include <cmath>

#include "content/stand_ins/stand_ins.h"
#include "content/theme/builder.h"
#include "content/theme/motions.h"
#include "engine/base/time.h"
#include "engine/host/ad_network.h"
#include "engine/input/input.h"
#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/button.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/tweeners/color_tweeners.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"
#include "ui/localization/localization_pack.h"

namespace Tarvo {
namespace {

/// The banner lies under the navigator's overlays, a full-screen ad over everything.
constexpr int BANNER_DEPTH = 800;
constexpr int FULL_SCREEN_DEPTH = 2000;
constexpr Vec2 BANNER_SIZE{696, 116};
constexpr float REWARD_SECONDS = 3;

class BannerCard : public AdCard {
public:
    Ref<Widget> strip;

private:
    void OnCreated() override {
        const float inset = BANNER_SIZE.y / 2 + 8;
        strip->PinTo(object(), atTop ? Pivot::Top : Pivot::Bottom, {0, atTop ? -inset : inset});
    }
};

/// Can be left at any time, by its button or the back key. It fades in, and tells that it is
/// shown once it covers the screen, so that what it hides goes only then; it tells that it has
/// closed as it starts to fade out, so that what follows it comes in under it.
class FullScreenCard : public AdCard {
public:
    Ref<TweenAlpha> fade;

    void Close() {
        if (std::exchange(closing_, true)) return;
        // Left before it has covered the screen: what it was to hide goes now.
        if (onShown) onShown.CallOnce();
        onClosed.CallOnce();
        fade->PlayReverse();
    }

    void Dismiss() override {
        fade->onFinished.Add({this, [this] { object().Destroy(); }});
    }

protected:
    bool isClosing() const { return closing_; }

    void OnCreated() override {
        fade->onFinished.Add({this, [this] {
                                  if (!closing_ && onShown) onShown.CallOnce();
                              }});
    }

    void OnFrame() override {
        if (Input::backPressed()) Close();
    }

private:
    bool closing_ = false;
};

class RewardedCard : public FullScreenCard {
public:
    Ref<LabelWidget> lblStatus;
    Ref<ProgressBar> bar;

private:
    void OnFrame() override {
        if (isClosing()) return;
        watched_ = std::min(watched_ + Time::unscaledDelta(), REWARD_SECONDS);
        bar->SetValue(watched_ / REWARD_SECONDS);
        const int left = static_cast<int>(std::ceil(REWARD_SECONDS - watched_));
        if (left != std::exchange(shownSeconds_, left)) {
            lblStatus->SetText(
                LocalizationPack::Get(left > 0 ? "@placeholder.reward_in|" + std::to_string(left)
                                               : "@placeholder.earned"));
        }
        if (left == 0) onRewardEarned.CallOnce();
        FullScreenCard::OnFrame();
    }

    float watched_ = 0;
    int shownSeconds_ = -1;
};

Builder AddLayer(SceneObject& root, int depth) {
    root.layer = WidgetRoot::LAYER;
    root.Add<WidgetPanel>().depth = depth;
    return Builder(root, 600);
}

void BuildBanner(SceneObject& root) {
    auto& card = root.Add<BannerCard>();
    card.strip = AddLayer(root, BANNER_DEPTH).Sprite("card_blue", {}, BANNER_SIZE);
    TouchBox::Of(card.strip->object());
    const Builder strip(*card.strip);
    strip.Icon("prop_kettle", {-272, 4}, 84);
    strip.Line("@placeholder.title", {44, 22}, TextStyles::Body(32), 520);
    strip.Line("@placeholder.line", {44, -16}, TextStyles::Body(22), 520);
}

Builder BuildFullScreen(SceneObject& root, FullScreenCard& card) {
    const Builder screen = AddLayer(root, FULL_SCREEN_DEPTH);
    root.Get<WidgetPanel>()->SetAlpha(0);
    // It fades in as it is created, and out as it closes.
    card.fade = Motions::FadeIn(root);
    card.fade->SetEnabled(true);
    TouchBox::Of(screen.Cover(Palette::COCOA).object());
    screen.Rays({0, 120}, 640);
    Motions::Sway(screen.Icon("prop_kettle", {0, 120}, 180).object(), 8, 0.7F);
    screen.Line("@placeholder.title", {0, 400}, TextStyles::Loud(56), 640);
    screen.Text("@placeholder.line", {0, -150}, TextStyles::Body(30, Palette::CREAM));
    screen.Pinned("Corner", Pivot::TopRight, {-70, -70})
        .RoundButton("btnAdClose", "icon_close", Tone::Warning, {})
        .onClick.Add({&card, &FullScreenCard::Close});
    return screen;
}

void BuildRewarded(SceneObject& root) {
    auto& card = root.Add<RewardedCard>();
    const Builder screen = BuildFullScreen(root, card);
    card.bar = screen.Bar({0, -290}, 480);
    card.lblStatus = screen.Line("", {0, -360}, TextStyles::Loud(38, Palette::YELLOW), 640);
}

}  // namespace

void RegisterPlaceholderAds() {
    Template::Register(AdCard::BANNER_TEMPLATE, BuildBanner);
    Template::Register(AdCard::REWARDED_TEMPLATE, BuildRewarded);
    Template::Register(AdCard::INTERSTITIAL_TEMPLATE, [](SceneObject& root) {
        BuildFullScreen(root, root.Add<FullScreenCard>());
    });
}

}  // namespace Tarvo
