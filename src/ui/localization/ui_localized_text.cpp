/*
 * Puts the text of a key on whichever widget its object carries, and does so again when the
 * language changes. OnLocalize and SetText resolve the text, and SetValue shows it and records it
 * for IsSet.
 */
#include "ui/localization/ui_localized_text.h"

#include "engine/text/world_label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/localization.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/text_input.h"
#include "ui/localization/localization_pack.h"

namespace Tarvo {
namespace {

void ShowText(LabelWidget& label, const std::string& text) {
    auto* input = label.object().GetInParents<TextInput>();
    // An input's own label is set through the input, as its default text; other labels inside an
    // input are set directly.
    if (input && input->label.get() == &label) {
        input->SetDefaultText(text);
    } else {
        label.SetText(text);
    }
}

void ShowSprite(SpriteWidget& sprite, const std::string& name) {
    auto* button = sprite.object().GetInParents<Button>();
    // A button that targets this sprite has its normal sprite changed too, so the two names agree.
    if (button && &button->target() == &sprite.object()) button->SetNormalSprite(name);
    sprite.SetSpriteName(name);
    sprite.MakePixelPerfect();
}

}  // namespace

void UILocalizedText::SetText(std::string_view argument) {
    if (key.empty()) return;
    // Kept so that a language change fills the new text with the same argument. The argument
    // passes through Get, so a leading "@" makes it a key and a "|" splits it.
    keyValue = argument;
    SetValue(LocalizationPack::Get(key + '|' + keyValue));
}

void UILocalizedText::SetValue(const std::string& resolved) {
    if (resolved.empty()) return;
    if (auto* label = object().Get<LabelWidget>()) {
        ShowText(*label, resolved);
    } else if (auto* sprite = object().Get<SpriteWidget>()) {
        ShowSprite(*sprite, resolved);
    } else if (auto* worldLabel = object().Get<WorldLabel>()) {
        worldLabel->text = resolved;
    }
    curValue_ = resolved;
}

void UILocalizedText::OnCreated() {
    Localization::AddListener({this, &UILocalizedText::OnLocalize});
    OnLocalize();
}

void UILocalizedText::OnLocalize() {
    // The label's text is taken as the key only once; after that `key` is set, so translated text
    // is not mistaken for a key.
    if (const auto* label = object().Get<LabelWidget>(); label && key.empty()) key = label->text();
    if (key.empty()) return;
    if (!key.starts_with('@')) key.insert(key.begin(), '@');
    // Key "title" with value "3" is looked up as "@title|3".
    const std::string resolved =
        LocalizationPack::Get(keyValue.empty() ? key : key + '|' + keyValue);
    if (!IsSet(resolved)) SetValue(resolved);
}

}  // namespace Tarvo
