#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace Tarvo {

class LabelWidget;

/// A button that stands for one language.
class LanguageSelector : public Component {
public:
    Ref<Button> btn;
    Ref<LabelWidget> lbl;
    std::string language;

    /// `onClick` is called with the language's code at every click.
    void Init(Callback<const std::string&> onClick) {
        onClick_ = std::move(onClick);
        btn->onClick.Add({this, &LanguageSelector::OnClick_Select});
    }

    const std::string& GetLanguage() const { return language; }

private:
    void OnClick_Select() { onClick_(language); }

    Callback<const std::string&> onClick_;
};

}  // namespace Tarvo
