#pragma once

#include <string>

#include "ui/binding/data_setter.h"

namespace Tarvo {

class LabelWidget;
class ProgressBar;
class SpriteWidget;
class TweenLabelCounter;
class TweenProgressBar;
class UILocalizedText;

/// How long a binding's tweener takes to show a change.
struct BindingPace {
    /// In seconds: for every `amountPerDuration` of the change, or for any change while that is 0.
    float duration = 1;
    float amountPerDuration = 0;
    /// A bound of 0 or less is none.
    float durationMin = 0.3f;
    float durationMax = 2.1f;

    float DurationOf(float change) const;
};

/// Shows the value as text: as the argument of `uiLocalize`, or else by counting `tweenLabel` up or
/// down to it, or else in `uiLabel`. The first value is not counted to.
class BindUILabel : public DataSetterOf<std::string>, public BindingPace {
public:
    Ref<UILocalizedText> uiLocalize;
    Ref<LabelWidget> uiLabel;
    Ref<TweenLabelCounter> tweenLabel;
    /// For `uiLabel`, optional: a format with the placeholder {0}, or the key of one.
    std::string format;

    /// The last value.
    const std::string& text() const { return text_; }

protected:
    using DataSetterOf::OnValueChanged;
    void OnValueChanged(const std::string& value) override;
    void OnCreated() override;

private:
    void CountTo(int target);
    void OnLocalize();

    bool isInited_ = false;
    std::string text_;
};

/// Shows the value on a bar, by way of `tweenProgress` when there is one. The first value is shown
/// at once.
class BindUIProgressBar : public DataSetterOf<float>, public BindingPace {
public:
    Ref<ProgressBar> uiProgress;
    Ref<TweenProgressBar> tweenProgress;
    bool reversed = false;

    /// What the bar shows, or is on its way to.
    float currValue() const { return currValue_; }

protected:
    using DataSetterOf::OnValueChanged;
    void OnValueChanged(const float& value) override;
    std::string Describe(const float& value) const override;

private:
    float Mapped(float value) const;

    bool isInited_ = false;
    float currValue_ = 0;
};

/// Shows the sprite that the value names, if the atlas has it.
class BindUISprite : public DataSetterOf<std::string> {
public:
    Ref<SpriteWidget> uiSprite;
    /// Whether `format` gets the value as a whole number.
    bool isNumeric = true;
    /// Optional: a format with the placeholder {0}, or the key of one.
    std::string format;
    bool pixelPerfect = false;

    const std::string& spriteName() const { return spriteName_; }

protected:
    using DataSetterOf::OnValueChanged;
    void OnValueChanged(const std::string& value) override;
    std::string Describe(const std::string& value) const override;

private:
    std::string spriteName_;
};

}  // namespace Tarvo
