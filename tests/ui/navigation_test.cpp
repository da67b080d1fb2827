/*
 * Runs the panel navigation in a small scene built in code and checks the order of hooks, the
 * panel stack and what remains after panels or scenes go. Each Probe appends its name and hook to
 * the shared string, which the fixture clears once the scene has started, so that a test sees only
 * what it caused itself. Dialog windows animate for 0.2 seconds, so a run of 0.3 takes a panel
 * past its opening or closing. The span test at the end uses the bare engine instead.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "support/widget_test.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/overlays/toast_message.h"
#include "ui/navigation/overlays/transtion_controller.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/util/ui_span.h"
#include "ui/widgets/buttons/widget_open_panel.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string hooks;

/// Notes its hooks and answers 42.
struct Probe : UIPanelController {
    void Note(const char* hook) { hooks += name() + "." + hook + " "; }
    void OnAwake() override { Note("awake"); }
    void OnBeforeOpenning() override { Note("opening"); }
    void OnStart() override { Note("start"); }
    void OnBecameTopPanel() override { Note("top"); }
    void OnShow(bool changed) override { Note(changed ? "reshown" : "show"); }
    void OnHide(bool) override { Note("hide"); }
    void OnClose() override { Note("close"); }
    void OnTeardown() override { Note("teardown"); }
    void OnBeforeClosing() override {
        Note("closing");
        // Set before onClose is raised, so that a listener such as Receive gets 42 as its
        // argument.
        onClose.SetParameter(0, 42);
    }
    void Receive(int result) { Note(result == 42 ? "result" : "nothing"); }
};

void BuildDialog(SceneObject& root) {
    root.Add<Probe>();
    SceneObject& window = root.AddChild("Window");
    window.Add<TweenScale>().duration = 0.2F;
    window.Add<Widget>().size = {100, 100};
    window.Add<Button>().onClick.Add([] { hooks += "click "; });
}

void BuildScene(SceneObject& root) {
    root.Add<WidgetRoot>();
    auto& navigator = root.Add<UINavigationController>();
    root.AddChild("root").Add<Probe>();
    navigator.blockerPanel = root.AddChild("blocker").Add<WidgetPanel>();
    navigator.transtionPanel = root.AddChild("transition").Add<TranstionControllerBase>();
    auto& loading = root.AddChild("loading").Add<LoadingController>();
    loading.animMask = loading.object().Add<TweenScale>();
    navigator.loadingPanel = loading;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        PanelTemplates::instance().Add("a", BuildDialog);
        PanelTemplates::instance().Add("b", BuildDialog);
        PanelTemplates::instance().Add("full", [](SceneObject& root) {
            // Has to come first, since it adds the Probe whose config is changed next.
            BuildDialog(root);
            root.Get<Probe>()->config.hidePreviousPanels = true;
        });
        // The fields are name, scene name, whether one can go back, where to, and whether loading
        // is shown, as the ToString check below spells out. Both entries lead to the same built
        // scene, so Heavy differs only in its settings.
        SceneInfos::instance().scenes = {{"Plain", "Scene"},
                                         {"Heavy", "Scene", true, "Plain", true}};
        Scenes::Register("Scene", BuildScene);
        engine.Launch("Scene");
        RunFrames(2);
        hooks.clear();
    }

    // Looked up on each call, because a scene change brings a new controller and a kept reference
    // would still mean the old one.
    static UINavigationController& navigator() { return *UINavigationController::instance(); }

    static std::string Stack() {
        std::string names;
        for (const auto& panel : navigator().panels()) {
            names += fmt::format("{}@{} ", panel->name(), panel->uiPanel->depth);
        }
        return names;
    }
};

TEST_F(NavigationTest, APanelOpensAndClosesInHookOrderAndHandsBackItsResult) {
    const Ref<Probe> root = navigator().rootPanel().As<Probe>();
    const auto panel = navigator().PushPanel("full");
    panel->onClose.AddOnce({root.get(), &Probe::Receive});
    EXPECT_TRUE(navigator().isOpenedBlocker());
    RunSeconds(0.3);
    EXPECT_FALSE(navigator().isOpenedBlocker());
    EXPECT_EQ(std::exchange(hooks, ""),
              "full.awake root.hide full.show full.top full.opening full.start ");

    // The second Close must add nothing, and the click in the middle of the window must not reach
    // its button while the panel closes. The expected sequence therefore has one full.closing and
    // no click.
    panel->Close();
    panel->Close();
    host.input().Press(WidgetRoot::WorldToScreen({0, 0}));
    host.input().Release(WidgetRoot::WorldToScreen({0, 0}));
    RunSeconds(0.3);
    EXPECT_EQ(hooks, "full.closing full.close root.reshown root.top root.result full.teardown ");
    EXPECT_FALSE(panel);
    EXPECT_THAT(navigator().GetPanelHistoryLog(),
                HasSubstr("+full, +CommonBlocker, -CommonBlocker, -full"));
}

TEST_F(NavigationTest, ClosingWhileOpeningCompletesBoth) {
    const auto panel = navigator().PushPanel("a");
    RunFrames(5);
    // Arrives while the window is still opening. The start hook is not skipped but runs between
    // closing and close, and the blocker raised for the opening is gone afterwards.
    panel->Close();
    RunSeconds(0.3);
    EXPECT_THAT(hooks, HasSubstr("a.closing a.start a.close "));
    EXPECT_FALSE(navigator().isOpenedBlocker());
}

TEST_F(NavigationTest, APanelThatGoesBeforeItOpensLeavesNoBlocker) {
    navigator().PushPanel("a")->Close(true);
    EXPECT_FALSE(navigator().isOpenedBlocker());
    // Gives an opening left over from the push the chance to run, which would show as a.opening.
    RunFrames(3);
    EXPECT_THAT(hooks, testing::Not(HasSubstr("a.opening")));
}

TEST_F(NavigationTest, TheStackKeepsItsDepthsWhateverIsTakenFromIt) {
    const auto lower = navigator().PushPanel("a");
    const auto middle = navigator().PushPanel("b");
    const auto upper = navigator().PushPanel("a");
    // Two panels are named a. The search starts at the top, or at the bottom when true is passed.
    EXPECT_EQ(navigator().GetPanel("a"), upper);
    EXPECT_EQ(navigator().GetPanel("a", true), lower);
    EXPECT_EQ(upper->transform().localPosition().z, -2400);

    middle->Close(true);
    // An unknown name gives an empty handle and an error, and the stack stays as it was.
    EXPECT_FALSE(navigator().PushPanel("missing"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'missing'")));
    EXPECT_EQ(navigator().topPanelType(), "a");
    navigator().PushPanel("b");
    EXPECT_EQ(Stack(), "root@55 a@155 a@165 b@170 ");

    // Both panels named a would match; the nearer one is the target, so only the b above it is
    // popped and returned.
    EXPECT_EQ(navigator().PopToPanel("a").size(), 1U);
    navigator().PopPanel();
    navigator().PushPanel("b");
    EXPECT_EQ(Stack(), "root@55 a@155 b@165 ");
    EXPECT_EQ(navigator().PopToRootPanel().size(), 2U);
    EXPECT_TRUE(navigator().isStaticPanelTop());
    navigator().PushPanel("b");
    EXPECT_EQ(Stack(), "root@55 b@155 ");
}

TEST_F(NavigationTest, OnlyTheTargetsThatACoverHidComeBack) {
    const auto root = navigator().rootPanel();
    SceneObject& shown = root->object().AddChild("shown");
    SceneObject& hidden = root->object().AddChild("hidden");
    hidden.SetActive(false);
    root->autoHideTargets = {shown, hidden};
    navigator().PushPanel("a");
    // This second cover finds the first target already switched off. That must not be taken for
    // the target's own state, or it would stay off after the pop, as the one that was inactive
    // from the start has to.
    navigator().PushPanel("b");
    EXPECT_FALSE(shown.activeSelf());
    navigator().PopToRootPanel();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(NavigationTest, ASceneChangeEndsWhatIsUnderWayAndPushesItsPanelOnArrival) {
    const Ref<UINavigationController> leaving = navigator();
    int notices = 0;
    leaving->onBeforeChangeScene().AddListener([&] { ++notices; });
    leaving->ChangeScene("Heavy", "b");
    RunSeconds(1.2);
    EXPECT_EQ(UINavigationController::GetSceneHistoryLog(), "Heavy");
    EXPECT_EQ(UINavigationController::scene()->ToString(),
              "name=Heavy, sceneName=Scene, canGoBack=True, backScene=Plain, useLoading=True");
    // After 1.2 seconds the new scene is already recorded, but the old controller is still alive.
    // The panel, the delayed action and the toast below are thus started on a scene that is about
    // to go.
    ASSERT_TRUE(leaving);

    const auto opening = leaving->PushPanel("a");
    opening->StartAfterDelay([] { FAIL(); }, 30);
    leaving->ShowToastMessage(
        Template("toast", [](SceneObject& root) { root.Add<ToastMessage>(); }));
    RunSeconds(1);
    // The old controller goes with its scene, and the a pushed late goes too: the new stack holds
    // only the b that was handed to ChangeScene.
    EXPECT_FALSE(leaving);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Stack(), "root@55 b@155 ");
}

TEST_F(NavigationTest, APushBehindTheLoadingOverlayWaitsForEachStage) {
    struct Opener : Component {
        static Routine Push() {
            const Action opened = [] { hooks += "covered "; };
            const Action closed = [] { hooks += "uncovered "; };
            auto push = navigator().PushPanel("a", opened, closed);
            EXPECT_TRUE((co_await push)->isOpened());
        }
    };
    SceneObject::Create("opener").Add<Opener>().StartRoutine(Opener::Push());
    RunSeconds(3);
    // The panel awakes only once the overlay covers the view, and the overlay lifts only after the
    // panel has started. The awaited push hands over the panel when it is open.
    EXPECT_EQ(hooks, "covered a.awake a.show a.top a.opening a.start uncovered ");
}

TEST_F(NavigationTest, ANewToastPushesTheOlderOnesDown) {
    std::vector<Ref<ToastMessage>> toasts;
    const Template toast("toast", [&](SceneObject& root) {
        toasts.emplace_back(root.Add<ToastMessage>());
        toasts.back()->lblMessage = root.Add<LabelWidget>();
    });
    navigator().ShowToastMessage("first", toast, 1);
    navigator().ShowToastMessage("second", toast);
    EXPECT_EQ(toasts[0]->transform().localPosition().y, -100);
    EXPECT_EQ(toasts[1]->lblMessage->text(), "second");
    // The 1 passed with the first toast is the number it is found under; neither toast was given
    // 2.
    EXPECT_TRUE(navigator().HasToastMessage(1));
    EXPECT_FALSE(navigator().HasToastMessage(2));
}

TEST_F(NavigationTest, AnOpenerHearsNoOpeningOfAPanelThatClosedAtOnce) {
    auto& opener = *Template("opener",
                             [](SceneObject& root) {
                                 root.Add<WidgetOpenPanel>().btnOpen = root.Add<Button>();
                             })
                        .Instantiate()
                        .Get<WidgetOpenPanel>();
    opener.panelType = "a";
    opener.onOpened = [] { FAIL(); };
    // Assigns instead of appending, which wipes the hooks the panel noted while it was pushed and
    // closed.
    opener.onClosed = [] { hooks = "closed"; };
    opener.Click();
    navigator().topPanel()->Close(true);
    EXPECT_EQ(hooks, "closed");
    // An opening reported late would reach the FAIL in onOpened within this time.
    RunSeconds(0.3);
}

using SpanTest = EngineTest;

TEST_F(SpanTest, ABottomSpanClearsTheBannerAndATallScreensEdge) {
    auto& span = SceneObject::Create("bar").AddChild("span", {5, 10, 5}).Add<UISpan>();
    span.type = UISpan::SpanType::bottom;
    span.isBannerLocation = true;
    host.display().Resize({1080, 2160});
    span.Apply(true);
    // The span starts at (5, 10, 5). Its x and z become 0, while the 10 is kept and raised by 144
    // for the banner, giving 154. The taller screen adds 70, so 224, which a single frame picks up
    // without another Apply. With the banner gone, 10 + 70 = 80 is left.
    EXPECT_EQ(span.transform().localPosition(), Vec3(0, 154, 0));
    host.display().Resize({1080, 2220});
    RunFrames();
    EXPECT_EQ(span.transform().localPosition().y, 224);
    span.Apply(false);
    EXPECT_EQ(span.transform().localPosition().y, 80);
}

}  // namespace
}  // namespace Tarvo
