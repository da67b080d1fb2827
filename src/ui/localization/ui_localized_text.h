#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Tarvo {

/// Keeps the label, text input or sprite on its object showing a key's text in the current
/// language. For a sprite the text is the sprite's name.
class UILocalizedText : public Component {
public:
    /// The "@" may be left out. When empty, the label's own text is the key.
    std::string key;
    /// Fills the placeholder of the key's text.
    std::string keyValue;

    const std::string& text() const { return key; }

    /// Shows the key's text with `argument` as its {0}; does nothing without a key.
    void SetText(std::string_view argument);

    /// What was shown last.
    const std::string& value() const { return curValue_; }

    /// Shows a text that is already resolved; an empty one is ignored.
    void SetValue(const std::string& resolved);

    bool IsSet(std::string_view resolved) const { return curValue_ == resolved; }

protected:
    void OnCreated() override;

private:
    void OnLocalize();

    std::string curValue_;
};

}  // namespace Tarvo
