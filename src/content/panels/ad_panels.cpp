/*
 * Builds the two panels shown around an ad from one shared pair of cards, a loading card and a
 * failure card that starts hidden. The video panel alone adds a cancel button, so it asks for a
 * taller loading card.
 */
#include "app/dialogs/ads/ad_panels.h"

#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {
namespace {

/// A failure is told while the panel closes, so this slows the closing down enough to read it.
class SlowClosing final : public Component {
public:
    // This must be set before OnEnabled runs, which writes through it. It refers to the popup's
    // tweener, not to one on the failure card.
    Ref<WidgetTweener> closing;

private:
    void OnEnabled() override { closing->duration = 2; }
};

/// Returns the card of the loading mark.
Builder BuildMarks(AdPanelBase& panel, float loadingHeight) {
    const Popup popup(panel);

    const Builder loading(popup.Sprite("frame", {}, {420, loadingHeight}));
    // Offsets count down from the card's top edge. A height of 260 puts the spinner at 34, and 370
    // puts it at 89, which leaves room for the button at -96.
    loading.Spinner({0, loadingHeight / 2 - 96});
    loading.Line("@common.loading", {0, loadingHeight / 2 - 186}, TextStyles::Body(), 340);
    panel.widLoading = loading.object();

    const Builder failed(popup.Sprite("frame", {}, {520, 300}));
    failed.Icon("icon_warning", {0, 62}, 104);
    failed.Text("@ad_panel.failed", {0, -52}, TextStyles::Body(), {440, 96});
    failed.object().Add<SlowClosing>().closing = popup.object().Get<WidgetTweener>();
    failed.object().SetActive(false);
    panel.widFailed = failed.object();
    return loading;
}

}  // namespace

void BuildAdInterstitial(SceneObject& root) {
    BuildMarks(root.Add<PanelAdInterstitial>(), 260);
}

void BuildAdVideo(SceneObject& root) {
    auto& panel = root.Add<PanelAdRewardVideo>();
    panel.btnCancel =
        BuildMarks(panel, 370)
            .Button("btnCancel", "@common.cancel", Tone::Plain, {0, -96}, {.size = {280, 84}});
}

}  // namespace Tarvo
