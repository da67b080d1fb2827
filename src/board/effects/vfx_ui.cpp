#include "board/effects/vfx_ui.h"

#include "core/numbers/math_util.h"
#include "core/text/format.h"
#include "engine/widgets/label_widget.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/localization/localization_pack.h"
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
    SetOnFinished(std::move(onFinished));
    animVfx->Play({this, [this] { OnFinished(); }});
    return *this;
}

VfxBase& VfxUIComboShow::Init(Action onFinished) {
    WidgetExtension::ChangeSprite(*sprComboMessage,
                                  Format("combo_{0:00}", MathUtil::RandomRange(1, COMBO_BANNERS)));
    return VfxUIBase::Init(std::move(onFinished));
}

VfxBase& VfxUIScorePlus::Init(int amount, Action onFinished) {
    const std::string text =
        format.empty() ? ToText(amount) : Format(LocalizationPack::Get(format), amount);
    for (const auto& label : lblAmount) label->SetText(text);
    return Init(std::move(onFinished));
}

}  // namespace Tarvo
