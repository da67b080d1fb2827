#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "app/dialogs/attendance/panel_attend.h"
#include "board/screen/panel_game.h"
#include "core/text/string_util.h"
#include "core/time/time_util.h"
#include "engine/scene/world.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/picture_widget.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/game_test.h"
#include "ui/navigation/panel_type.h"
#include "ui/navigation/ui_navigation_controller.h"
#include "ui/navigation/ui_panel_controller.h"

namespace Tarvo {
namespace {

/// A frame as long as first drawing a new panel takes in a window.
constexpr double LONG_FRAME = 0.15;
/// The most that one picture may move a thing, as a share of how far it moves in the change.
constexpr float LARGEST_SHARE = 0.25F;
/// Changes of opacity smaller than this are not seen.
constexpr float UNSEEN = 0.02F;
/// The taps from a starting point that the walk goes at most.
constexpr int DEEPEST = 6;
/// A step that taps nothing and sits through what runs by itself, such as a video.
constexpr std::string_view WAIT = "(wait)";
constexpr int WAIT_FRAMES = 240;

/// What a player can tell apart on the screen: a text, a dialog (or a screen, or a full-screen ad:
/// anything drawn on a layer of its own), and the dim: how much of the bare board the pictures that
/// cover the whole screen, such as the dialogs' backdrops, leave to be seen.
enum class Kind { Dim, Dialog, Label };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Label: return "label";
        case Kind::Dialog: return "dialog";
        case Kind::Dim: return "dim";
    }
    return "";
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

bool IsBackdrop(const Widget& widget) {
    return widget.object().name() == "Backdrop";
}

/// A picture that covers the whole screen, such as a dialog's backdrop.
bool IsSheet(const Widget& widget) {
    return IsBackdrop(widget) || Covers(widget.WorldBounds(), WidgetRoot::ScreenArea());
}

/// A layer drawn on its own: a panel of the interface's root, or one outside it, such as a
/// full-screen ad.
struct Layer {
    WidgetPanel* panel;
    std::string name;
    /// The opacities of the pictures that cover the whole screen.
    std::vector<float> sheets;
    std::vector<Widget*> drawn;
};

bool IsLayer(const WidgetPanel& panel) {
    const WidgetRect* outer = panel.parentRect();
    return !outer || outer->object().Get<WidgetRoot>();
}

WidgetPanel* LayerOf(const Widget& widget) {
    WidgetPanel* panel = widget.panel();
    while (panel && !IsLayer(*panel)) panel = panel->panel();
    return panel;
}

std::string LayerName(const WidgetPanel& panel) {
    if (const auto* controller = panel.object().Get<UIPanelController>()) {
        return controller->GetPanelType();
    }
    return panel.object().name();
}

/// The layers in the order in which they are drawn, with what each draws.
std::vector<Layer> Layers() {
    std::vector<Layer> layers;
    for (WidgetPanel* panel : World::instance().FindAll<WidgetPanel>()) {
        if (panel->isActiveAndEnabled() && IsLayer(*panel) && !panel->object().Get<WidgetRoot>())
            layers.push_back({panel, LayerName(*panel), {}, {}});
    }
    for (Widget* widget : World::instance().FindAll<Widget>()) {
        if (!widget->IsVisible() ||
            !(dynamic_cast<PictureWidget*>(widget) || dynamic_cast<LabelWidget*>(widget)))
            continue;
        const auto layer = std::ranges::find(layers, LayerOf(*widget), &Layer::panel);
        if (layer == layers.end()) continue;
        if (IsSheet(*widget)) layer->sheets.push_back(widget->FinalAlpha());
        layer->drawn.push_back(widget);
    }
    std::ranges::sort(
        layers, [](const Layer& a, const Layer& b) { return a.panel->IsDrawnBefore(*b.panel); });
    return layers;
}

/// The share of a layer's pictures that what is drawn over it lets through.
float SeenThrough(const std::vector<Layer>& layers, std::size_t index) {
    float seen = 1;
    for (std::size_t above = index + 1; above < layers.size(); ++above) {
        for (float sheet : layers[above].sheets) seen *= 1 - sheet;
    }
    return seen;
}

/// The pictures of one change, as the player sees each thing in them.
class Film {
public:
    struct Series {
        Kind kind;
        std::string name;
        std::vector<float> alphas;
        /// The layer that it lies in, for a label.
        std::tuple<Kind, std::uint32_t, std::uint32_t> layer;
        /// For a layer: a dialog of the navigator, rather than the screen itself (the scene's root
        /// panel) or an overlay (a scene change's cover, the loading card, an ad), which come and
        /// go within one change.
        bool isDialog = false;
    };
    using Key = std::tuple<Kind, std::uint32_t, std::uint32_t>;

    void Take() {
        const std::vector<Layer> layers = Layers();
        float clear = 1;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Layer& layer = layers[i];
            const float seen = SeenThrough(layers, i);
            const Key layerKey = LayerKey(*layer.panel);
            float drawn = 0;
            float sheets = 0;
            for (const Widget* widget : layer.drawn) {
                if (IsSheet(*widget)) {
                    if (!IsBackdrop(*widget)) sheets = std::max(sheets, widget->FinalAlpha());
                    continue;
                }
                if (const auto* label = dynamic_cast<const LabelWidget*>(widget);
                    label && !label->text().empty()) {
                    Record(KeyOf(Kind::Label, label->lifeId()), label->text(),
                           label->FinalAlpha() * seen, layerKey);
                }
                drawn = std::max(drawn, widget->FinalAlpha());
            }
            // A layer that is all cover, such as the black of a scene change, is seen as that.
            if (drawn == 0) drawn = sheets;
            Record(layerKey, layer.name, drawn * seen, layerKey);
            series_[layerKey].isDialog =
                layer.panel->object().Get<UIPanelController>() && layer.name != PanelType::STATIC;
            own_[layerKey].resize(pictures_, 0);
            own_[layerKey].push_back(drawn);
            for (float sheet : layer.sheets) clear *= 1 - sheet;
        }
        Record(KeyOf(Kind::Dim, {}), "dim", 1 - clear, {});
        ++pictures_;
        for (auto& [key, series] : series_) series.alphas.resize(pictures_, 0);
        for (auto& [key, alphas] : own_) alphas.resize(pictures_, 0);
    }

    /// Whether the layer itself fades, rather than what lies over it.
    bool Fades(const Key& layer) const {
        const auto found = own_.find(layer);
        if (found == own_.end() || found->second.empty()) return false;
        const auto [least, most] = std::ranges::minmax(found->second);
        return most - least > UNSEEN;
    }

    /// Whether the last picture shows the same as the one before.
    bool Still() const {
        return pictures_ > 1 && std::ranges::all_of(series_, [](const auto& entry) {
                   const std::vector<float>& alphas = entry.second.alphas;
                   return std::abs(alphas.back() - alphas[alphas.size() - 2]) < 1e-4F;
               });
    }

    const std::map<Key, Series>& series() const { return series_; }

private:
    static Key KeyOf(Kind kind, LifeId id) { return {kind, id.slot, id.generation}; }

    /// A panel of the navigator by its life; an overlay, which each scene has, by its name.
    Key LayerKey(const WidgetPanel& panel) {
        if (panel.object().Get<UIPanelController>()) return KeyOf(Kind::Dialog, panel.lifeId());
        const auto [named, added] = overlays_.try_emplace(panel.object().name(), overlays_.size());
        return {Kind::Dialog, 0, static_cast<std::uint32_t>(named->second)};
    }

    void Record(const Key& key, const std::string& name, float alpha, const Key& layer) {
        Series& series = series_[key];
        if (series.name.empty()) series = {std::get<Kind>(key), name, {}, layer};
        series.alphas.resize(pictures_, 0);
        series.alphas.push_back(alpha);
    }

    std::map<Key, Series> series_;
    std::map<std::string, std::size_t> overlays_;
    /// Each layer's opacity, as though nothing lay over it.
    std::map<Key, std::vector<float>> own_;
    std::size_t pictures_ = 0;
};

/// The largest move between two pictures as a share of the whole range it moves in.
float LargestShare(const std::vector<float>& alphas) {
    const auto [low, high] = std::ranges::minmax(alphas);
    float largest = 0;
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        largest = std::max(largest, std::abs(alphas[i] - alphas[i - 1]));
    }
    return largest < UNSEEN ? 0 : largest / (high - low);
}

/// Whether it fades out and then in again, or in and then out: on the way it is seen less than at
/// either end, or more.
bool TurnsBack(const std::vector<float>& alphas) {
    const auto [low, high] = std::ranges::minmax(alphas);
    const auto [lowerEnd, higherEnd] = std::minmax(alphas.front(), alphas.back());
    return low < lowerEnd - UNSEEN || high > higherEnd + UNSEEN;
}

/// A text that changes in a dialog that stays is the dialog's answer, not a change of dialogs.
bool IsJudged(const Film& film, const Film::Series& series) {
    return series.kind != Kind::Label || film.Fades(series.layer);
}

/// What a change did wrong, one line a fault.
std::vector<std::string> Faults(const Film& film) {
    std::vector<std::string> faults;
    for (const auto& [key, series] : film.series()) {
        const std::vector<float>& alphas = series.alphas;
        const std::string what = fmt::format("{} \"{}\"", KindName(series.kind), series.name);
        const bool moves = IsJudged(film, series);
        if (const float share = LargestShare(alphas); moves && share > LARGEST_SHARE) {
            faults.push_back(
                fmt::format("{} moves {:.0f} % of its swing in one picture", what, 100 * share));
        }
        if (series.isDialog && TurnsBack(alphas)) {
            faults.push_back(what + " is drawn again after it went, or goes after it came");
        }
        if (series.kind == Kind::Dim && alphas.front() > UNSEEN && alphas.back() > UNSEEN) {
            const float floor = std::min(alphas.front(), alphas.back());
            if (const float least = std::ranges::min(alphas); least < floor - UNSEEN) {
                faults.push_back(fmt::format("the dim lifts from {:.2f} to {:.2f} between dialogs",
                                             floor, least));
            }
        }
    }
    return faults;
}

float LargestShareOf(const Film& film) {
    float largest = 0;
    for (const auto& [key, series] : film.series()) {
        if (IsJudged(film, series)) largest = std::max(largest, LargestShare(series.alphas));
    }
    return largest;
}

std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (const ReachableButton& button : ReachableButtons()) names.push_back(button.name);
    return names;
}

/// One game, on a data folder of its own.
class Game {
public:
    Game() : driver(PlayOptions(folder.path())) {}

    template <class Predicate>
    void RunUntil(Predicate isDone, const std::string& what) {
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > 1200) throw std::runtime_error("Waited in vain for " + what);
            driver.RunFrames();
        }
    }
    void WaitForPanel(const std::string& name) {
        RunUntil([&] { return !OpenPanels().empty() && OpenPanels().back() == name; }, name);
    }

    /// As a player who has been through the consent, the tutorial and both pointers (but for
    /// `unseen`), with
    /// neither the day's gift nor a review to ask for, and coins for anything.
    void ToTitle(std::string_view unseen = "") {
        driver.Set("_AGREEMENT_SHOW", 1);
        driver.Set("_COIN", 1000000);
        RunUntil([] { return CanClick("btnPlay"); }, "the title");
        for (const char* flag : {"tutorial_show", "SHOP", "LEVEL_UP"}) {
            if (flag != unseen) data().SetTutorialFlag(flag);
        }
        data().SetConfirmedReview();
        data().SetLastClearedGoal(7);
        EncryptedPrefs::SetString("_VISIT", TimeUtil::GetYYYYMMDD());
    }

    /// Stage 1 with these resting units and this queue.
    void Play(std::string_view units, std::string_view queue, int revives = 0) {
        ToTitle();
        driver.Load(fmt::format("style?|1|8|0|1|0||{}||{}|1|{}", units, queue, revives));
        RunUntil(CanSteer, "a block to steer");
    }

    /// Stage 1 played to "Kitchen full!" with that many revives used.
    void FillKitchen(int revives) {
        Play("0;7:2:6,0;6:2:5,0;5:2:4,0;4:2:3,0;3:2:2", "0:1,0:2", revives);
        driver.TapCell(2, 3);
        WaitForPanel("game_over");
    }

    static GameData& data() { return GameData::instance(); }

    /// Lets the game run until the screen is still and a tap reaches something, watching it.
    void Settle(Film& film) {
        std::vector<std::string> buttons = ButtonNames();
        for (int still = 0, frame = 0; still < 20 && frame < 1200; ++frame) {
            driver.RunFrames();
            film.Take();
            std::vector<std::string> now = ButtonNames();
            const bool same = film.Still() && now == buttons && !now.empty();
            still = same ? still + 1 : 0;
            buttons = std::move(now);
        }
    }

    /// Taps the button, or waits for `WAIT`, and watches the change until the screen is still
    /// again.
    Film Take(const std::string& step) {
        Film film;
        film.Take();
        if (step == WAIT) {
            for (int frame = 0; frame < WAIT_FRAMES; ++frame) {
                driver.RunFrames();
                film.Take();
            }
        } else {
            driver.Click(step);
            film.Take();
            driver.RunFrame(LONG_FRAME);
            film.Take();
        }
        Settle(film);
        return film;
    }

    /// Where a tap has led: the scene and its open panels.
    static std::string Place() {
        return Scenes::activeName() + ": " + StringUtil::Join(" > ", OpenPanels());
    }

    LogRecorder log;
    TempFolder folder;
    Driver driver;
};

struct Start {
    const char* name;
    std::function<void(Game&)> reach;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

/// One change that the walk made, and what it saw.
struct Change {
    std::string way;
    std::string to;
    float largestShare;
    std::vector<std::string> faults;
};

/// Goes from the start through every button that a tap reaches, to every place that the taps
/// lead to, and watches each change. Each way is played afresh from the start.
class DialogWalkTest : public testing::TestWithParam<Start> {
protected:
    /// Plays the start and the taps of `way`, and returns the game as it stands after them.
    static std::unique_ptr<Game> Replay(const std::vector<std::string>& way) {
        auto game = std::make_unique<Game>();
        GetParam().reach(*game);
        Film film;
        game->Settle(film);
        for (const std::string& step : way) game->Take(step);
        return game;
    }

    std::vector<Change> Walk() {
        std::vector<Change> changes;
        std::set<std::string> seen;
        std::deque<std::vector<std::string>> ways{{}};
        seen.insert(Replay({})->Place());
        while (!ways.empty()) {
            const std::vector<std::string> way = ways.front();
            ways.pop_front();
            std::vector<std::string> steps = [&] {
                const std::unique_ptr<Game> game = Replay(way);
                return ButtonNames();
            }();
            steps.emplace_back(WAIT);
            for (const std::string& step : steps) {
                std::unique_ptr<Game> game = Replay(way);
                const std::vector<std::string> textsBefore = VisibleLabels();
                const Film film = game->Take(step);
                // Only a wait that shows something new is a change.
                if (step == WAIT && VisibleLabels() == textsBefore) continue;
                std::vector<std::string> next = way;
                next.push_back(step);
                const std::string place = Game::Place() + (step == WAIT ? " after a wait" : "");
                changes.push_back(
                    {StringUtil::Join(" > ", next), place, LargestShareOf(film), Faults(film)});
                EXPECT_EQ(game->log.TakeErrors(), std::vector<std::string>{}) << changes.back().way;
                if (Engine::isQuitting() || std::ssize(next) >= DEEPEST) continue;
                if (seen.insert(place).second) ways.push_back(std::move(next));
            }
        }
        return changes;
    }
};

/// Where each widget of the branch stands, how it is turned and how large it is.
std::vector<std::tuple<Vec3, Quat, Vec3>> Poses(SceneObject& branch) {
    std::vector<std::tuple<Vec3, Quat, Vec3>> poses;
    for (const Widget* widget : branch.GetAllInBranch<Widget>()) {
        const Transform& transform = widget->transform();
        poses.emplace_back(transform.localPosition(), transform.localRotation(),
                           transform.localScale());
    }
    return poses;
}

TEST(CoveredMotionTest, NothingUnderACoveringDialogMoves) {
    Game game;
    game.ToTitle("SHOP");
    game.driver.Load("style?|1|8|0|1|0||||0:1,0:2|1|0");
    SceneObject* pointer = nullptr;
    game.RunUntil(
        [&] {
            pointer = GameScreen() ? GameScreen()->widShopTutorial.get() : nullptr;
            return pointer && pointer->activeSelf();
        },
        "the shop's pointer");
    game.driver.RunFrames(60);
    // The pointer holds the board's buttons; the back key pauses, as in the window figures.
    game.driver.Back();
    game.WaitForPanel("pause");
    game.driver.RunFrames(60);
    const auto poses = Poses(*pointer);
    game.driver.RunFrames(60);
    EXPECT_EQ(Poses(*pointer), poses) << "the pointer's rays and hand under Pause";
    game.driver.Click("btnResume");
    game.driver.RunFrames(60);
    EXPECT_NE(Poses(*pointer), poses) << "the pointer once Pause has gone";
}

TEST_P(DialogWalkTest, NoChangeCutsMovesTooFarOrLiftsTheDim) {
    std::map<std::string, std::pair<int, float>> places;
    for (const Change& change : Walk()) {
        auto& [count, largest] = places[change.to];
        ++count;
        largest = std::max(largest, change.largestShare);
        for (const std::string& fault : change.faults) {
            ADD_FAILURE() << change.way << " (to " << change.to << "): " << fault;
        }
    }
    for (const auto& [place, reached] : places) {
        std::cout << fmt::format("{} | {} | {} changes | largest step {:.0f} %\n", GetParam().name,
                                 place, reached.first, 100 * reached.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    From, DialogWalkTest,
    testing::Values(
        Start{"FirstStart", [](Game&) {}}, Start{"Title", [](Game& game) { game.ToTitle(); }},
        Start{"Run", [](Game& game) { game.Play("", "0:1,0:2"); }},
        Start{"KitchenFull", [](Game& game) { game.FillKitchen(0); }},
        Start{"LastRevive", [](Game& game) { game.FillKitchen(3); }},
        Start{"StageClear",
              [](Game& game) {
                  game.Play("0;7:0:6", "0:7,0:1");
                  game.driver.TapCell(1, 3);
                  game.WaitForPanel("stage_clear");
              }},
        Start{"Gift",
              [](Game& game) {
                  game.Play("", "0:1,0:2");
                  UINavigationController::instance()->PushPanel<PanelAttend>("attend")->Init(
                      1, "20250101");
              }},
        Start{"FullBar",
              [](Game& game) {
                  game.Play("", "0:1,0:2");
                  Game::data().SetUserLevel(1, 30, 0);
                  Game::data().IncrUserLevelProgress(30);
              }},
        Start{"ShopPointer",
              [](Game& game) {
                  game.ToTitle("SHOP");
                  game.driver.Load("style?|1|8|0|1|0||||0:1,0:2|1|0");
                  game.RunUntil([] { return GameScreen()->widShopTutorial->activeSelf(); },
                                "the shop's pointer");
              }}),
    [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
}  // namespace Tarvo
