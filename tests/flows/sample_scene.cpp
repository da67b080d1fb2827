/*
 * Builds a small scene from engine widgets and registers its builder under a name for the engine
 * to launch. One button stands alone and twelve more sit in a scrolling list; they all call the
 * same counter, which keeps its count in the preferences and rewrites its own label. The builder
 * therefore makes the counter and its label before the buttons that refer to it.
 */
#include "sample_scene.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"

namespace Tarvo {
namespace {

constexpr Color INK = Color::Hex(0x4A2A24);
constexpr Color CREAM = Color::Hex(0xFFF1D6);
constexpr const char* CLICKS_KEY = "sample_clicks";
constexpr int ROW_COUNT = 12;
constexpr Vec2 ROW_SIZE{480, 96};
constexpr float ROW_PITCH = 110;

/// Shows how often it has been clicked, in this launch and the earlier ones.
class ClickCounter : public Component {
public:
    // Must be set by the time OnCreated runs, since Show uses it unchecked; BuildSampleScene does
    // so right after adding the component.
    Ref<LabelWidget> label;

    void Count() {
        // The count is held in the store alone, so Show reads the new value back from there.
        Host::current().preferences().SetInt(CLICKS_KEY, clicks() + 1);
        Show();
    }

private:
    static int clicks() { return Host::current().preferences().GetInt(CLICKS_KEY); }

    void OnCreated() override { Show(); }
    void Show() { label->SetText(fmt::format("Served: {}", clicks())); }
};

SpriteWidget& AddSprite(SceneObject& object, const char* atlas, const char* name, Vec2 size = {}) {
    auto& sprite = object.Add<SpriteWidget>();
    sprite.SetSprite(atlas, name);
    sprite.size = size;
    return sprite;
}

LabelWidget& AddLabel(SceneObject& parent, float y, std::string_view text, float size) {
    auto& label = parent.AddChild("Label", {0, y, 0}).Add<LabelWidget>();
    // The outline grows with the text: a size of 44 gets one of 4.4.
    label.style = {.size = size, .outline = size / 10, .outlineColor = INK};
    label.SetText(text);
    return label;
}

void AddButton(SceneObject& object, Vec2 size, std::string_view text, ClickCounter& counter) {
    AddSprite(object, "ui", "button_green", size);
    AddLabel(object, 4, text, 44);
    object.Add<Button>().onClick.Add({&counter, &ClickCounter::Count});
}

void AddList(SceneObject& list, ClickCounter& counter) {
    auto& panel = list.Add<WidgetPanel>();
    panel.depth = 1;
    panel.clips = true;
    // Relative to the list, whose rows are centred at 0, -110, -220 and so on. The region spans y
    // from -385 to 55, so four rows fit: the first reaches up to 48 and the fourth down to -378.
    panel.clipRegion = {-ROW_SIZE.x / 2, -3.5F * ROW_PITCH, ROW_SIZE.x, 4 * ROW_PITCH};
    list.Add<ScrollView>();
    for (int i = 0; i < ROW_COUNT; ++i) {
        SceneObject& row = list.AddChild("btnTable", {0, -ROW_PITCH * float(i), 0});
        AddButton(row, ROW_SIZE, fmt::format("Table {}", i + 1), counter);
    }
}

void BuildSampleScene(SceneObject& root) {
    root.Add<WidgetRoot>();
    SpriteWidget& wall = AddSprite(root.AddChild("Wall"), "ui", "white");
    wall.color = CREAM;
    wall.SetAnchor(root);
    AddLabel(root, 520, "Tarvo Kitchen", 72);
    AddSprite(root.AddChild("Chef", {0, 320, 0}), "chefs", "Player_000");

    auto& counter = root.Add<ClickCounter>();
    counter.label = AddLabel(root, 140, "", 48);
    AddButton(root.AddChild("btnServe"), {320, 120}, "Serve", counter);
    AddList(root.AddChild("List", {0, -180, 0}), counter);
}

}  // namespace

void StartSampleScene(Engine& engine) {
    Scenes::Register("Sample", BuildSampleScene);
    engine.Launch("Sample");
}

}  // namespace Tarvo
