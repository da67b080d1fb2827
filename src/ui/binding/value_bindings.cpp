/*
 * Shows bound values as text, as a bar's fill or as a sprite. Where a tweener is set, the first
 * value is put in place directly and later ones are animated, with `isInited_` telling the two
 * apart. Exceptions thrown while a value is applied are caught and logged by the base's Apply.
 */
#include "ui/binding/value_bindings.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/localization.h"
#include "engine/widgets/sprite_widget.h"
#include "ui/localization/localization_pack.h"
#include "ui/localization/ui_localized_text.h"
#include "ui/tweens/bar_tweeners.h"
#include "ui/tweens/tween_label_counter.h"
#include "ui/tweens/tween_util.h"
#include "ui/util/widget_extension.h"

namespace Tarvo {

float BindingPace::DurationOf(float change) const {
    // The sign of the change does not matter: with `duration` 1 and `amountPerDuration` 100, a
    // change of -250 gives 2.5 seconds before the limits are applied.
    const float factor = amountPerDuration > 0 ? std::abs(change) / amountPerDuration : 1;
    return TweenUtil::LimitDuration(duration * factor, durationMin, durationMax);
}

void BindUILabel::OnCreated() {
    DataSetter::OnCreated();
    Localization::AddListener({this, &BindUILabel::OnLocalize});
}

void BindUILabel::OnValueChanged(const std::string& value) {
    if (uiLocalize) {
        uiLocalize->SetText(value);
    } else if (tweenLabel) {
        CountTo(value.empty() ? 0 : Parse<int>(value));
    } else {
        uiLabel->SetText(format.empty() ? value : LocalizationPack::Fill(format, value));
    }
    // Stored last, so an exception above leaves the previous text for OnLocalize to show again.
    text_ = value;
}

void BindUILabel::CountTo(int target) {
    if (std::exchange(isInited_, true)) {
        // Subtracting as double avoids the int overflow that two distant counts could cause.
        const auto change = static_cast<float>(double(target) - tweenLabel->currentCount());
        TweenLabelCounter::Begin(tweenLabel->object(), DurationOf(change), target);
        return;
    }
    // With both ends equal, sampling the end of the tween shows the target without any counting.
    tweenLabel->from = tweenLabel->to = target;
    tweenLabel->Sample(1, true);
}

void BindUILabel::OnLocalize() {
    // Before the first value `text_` is still empty, and applying it would overwrite the label.
    if (isDataInitialized()) Apply("OnLocalize", text_);
}

float BindUIProgressBar::Mapped(float value) const {
    // Reversal comes before the clamp: 0.3 becomes 0.7, and 1.4 becomes -0.4 and then 0.
    return std::clamp(reversed ? 1 - value : value, 0.0f, 1.0f);
}

void BindUIProgressBar::OnValueChanged(const float& value) {
    const float target = Mapped(value);
    if (!tweenProgress) {
        uiProgress->SetValue(target);
    } else if (std::exchange(isInited_, true)) {
        // Starting from the displayed value, not `currValue_`, keeps the bar from jumping when a
        // tween is interrupted.
        const float shown = uiProgress->value();
        TweenProgressBar::Begin(tweenProgress->object(), DurationOf(target - shown), shown, target);
    } else {
        tweenProgress->from = tweenProgress->to = target;
        tweenProgress->Sample(1, true);
    }
    currValue_ = target;
}

std::string BindUIProgressBar::Describe(const float& value) const {
    return Format("{0:F2} ({1:F2})", value, Mapped(value));
}

void BindUISprite::OnValueChanged(const std::string& value) {
    const std::string name = format.empty() ? value
                             : isNumeric    ? LocalizationPack::Fill(format, Parse<int>(value))
                                            : LocalizationPack::Fill(format, value);
    // Different values can resolve to the same name, so the resolved names are compared.
    if (std::exchange(spriteName_, name) == name) return;
    WidgetExtension::ChangeSprite(*uiSprite, name, pixelPerfect);
}

std::string BindUISprite::Describe(const std::string& value) const {
    return Format("{0} ({1})", value, spriteName_);
}

}  // namespace Tarvo
