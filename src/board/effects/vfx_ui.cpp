/*
 * Starts interface effects that last as long as one animation clip. The base Init resets the
 * transform and the callback, stores the new callback and plays the clip, whose end leads to
 * OnFinished. The derived Inits go through it first and then fill in their picture or number.
 */
#include "board/effects/vfx_ui.h"

#include "core/numbers/math_util.h"
#include "core/text/format.h"
#include "engine/widgets/label_widget.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/util/widget_extension.h"

namespace Tarvo {
namespace {

constexpr int COMBO_BANNERS = 6;

}  // namespace

void VfxUIBase::Reset() {
    transform().SetLocalScale(1);
    transform().SetLocalPosition(Vec3(0));
    SetOnFinished({});
}

VfxBase& VfxUIBase::Init(Action onFinished) {
    Reset();
    // Has to follow Reset, which empties the callback and would otherwise wipe the new one.
    SetOnFinished(std::move(onFinished));
    animVfx->Play({this, [this] { OnFinished(); }});
    return *this;
}

VfxBase& VfxUIComboShow::Init(Action onFinished) {
    VfxUIBase::Init(std::move(onFinished));
    WidgetExtension::ChangeSprite(*sprComboMessage,
                                  Format("combo_{0:00}", MathUtil::RandomRange(1, COMBO_BANNERS)));
    return *this;
}

VfxBase& VfxUIScorePlus::Init(int amount, Action onFinished) {
    Init(std::move(onFinished));
    const std::string text = format.empty() ? ToText(amount) : Format(format, amount);
    for (const auto& label : lblAmount) label->SetText(text);
    return *this;
}

}  // namespace Tarvo
