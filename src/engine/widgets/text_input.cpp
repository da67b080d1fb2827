/*
 * Collects typed text into a value and mirrors it in a label. Typing and Backspace both go through
 * SetValue, so an edit that changes nothing, such as Backspace on an empty field, runs no
 * listener.
 */
#include "engine/widgets/text_input.h"

#include "engine/widgets/label_widget.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget_input.h"

namespace Tarvo {
namespace {

// Steps back over UTF-8 continuation bytes to the lead byte: "é" takes two bytes, and both go.
std::string WithoutLastCharacter(const std::string& text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t end = text.empty() ? 0 : text.size() - 1;
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace

void TextInput::SetValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    Show();
    onChange.Execute();
}

void TextInput::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    Show();
}

void TextInput::OnCreated() {
    TouchBox::Of(object());
    // Must come before Show, which overwrites the label's text.
    if (label && defaultText_.empty() && value_.empty()) defaultText_ = label->text();
    Show();
}

void TextInput::OnInput(std::string_view text) {
    SetValue(value_ + std::string(text));
}

void TextInput::OnKey(KeyCode key) {
    if (key == KeyCode::Backspace) SetValue(WithoutLastCharacter(value_));
    if (key == KeyCode::Escape) WidgetInput::Select(nullptr);
}

void TextInput::Show() {
    if (label) label->SetText(value_.empty() ? defaultText_ : value_);
}

}  // namespace Tarvo
