#include "content/theme/dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/theme/motions.h"
#include "engine/widgets/tweeners/widget_tweener.h"
#include "engine/widgets/widget_panel.h"
#include "ui/feedback/sound_play_ui.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {
namespace {

constexpr float SIDE_MARGIN = 48;
/// Springs its object up to full size while the whole panel, backdrop included, fades in. As the
/// pop steps evenly, no frame fades it by more than an eighth, however long the frame. While
/// another dialog covers the panel, and as a dialog hands its dim to the next, the pop fades all
/// but the dim: the dim stays, so that the board never shows between the two.
class TweenPop final : public WidgetTweener {
public:
    Ref<WidgetPanel> layer;

private:
    void OnUpdate(float factor, bool /*isFinished*/) override {
        transform().SetLocalScale(Vec3(std::lerp(0.7F, 1.0F, Eased(Ease::OutBack, factor))));
        const auto* panel = layer->object().Get<UIPanelController>();
        const bool keepsDim = panel && panel->popKeepsDim();
        layer->SetAlpha(keepsDim ? 1 : factor);
        if (parts_.empty()) TakeParts();
        for (const auto& [part, alpha] : parts_) {
            if (part) part->SetAlpha(keepsDim ? factor * alpha : alpha);
        }
    }

    /// The layer's parts but its dim, each with the opacity that it was built with. The dim is
    /// the backdrop and any shade that the dialog lays at the backdrop's depth.
    void TakeParts() {
        for (SceneObject& part : layer->object().children()) {
            auto* widget = part.Get<Widget>();
            if (widget && widget->depth != UIPanelController::BACKDROP_DEPTH_2D)
                parts_.emplace_back(widget, widget->alpha());
        }
    }

    std::vector<std::pair<Ref<Widget>, float>> parts_;
};

SceneObject& AddWindow(PanelBase& panel) {
    SceneObject& root = panel.object();
    panel.uiPanel = root.Add<WidgetPanel>();
    panel.config.backdropType = PanelBackdropType::Gray;
    panel.config.fixChildPanelDepth = true;

    SceneObject& window = Builder(root).Group("Window").object();
    auto& sound = window.Add<SoundPlayUI>();
    sound.target = {"SFX", "SFX_popup"};
    sound.trigger = SoundTrigger::OnStart;

    // Nothing shows until the panel plays the tweener.
    auto& pop = window.Add<TweenPop>();
    pop.layer = panel.uiPanel;
    pop.duration = Motions::POP_SECONDS;
    pop.stepsEvenly = true;
    pop.SetEnabled(false);
    pop.layer->SetAlpha(0);
    return window;
}

}  // namespace

Popup::Popup(PanelBase& panel, float textWidth) : Builder(AddWindow(panel), textWidth) {}

Dialog::Dialog(PanelBase& panel, std::string_view title, Vec2 size, Tone tone)
    : Popup(panel, size.x - 2 * SIDE_MARGIN), size_(size) {
    Sprite("frame", {}, size);
    title_ = &Ribbon(title, {0, size.y / 2 - 14}, std::min(size.x - 104, 520.0F), tone);
}

Button& Dialog::CloseButton() const {
    return RoundButton("btnClose", "icon_close", Tone::Warning, size_ / 2.0F - Vec2(14, 18), 80);
}

}  // namespace Tarvo
