#pragma once

#include <string>

#include "core/numbers/big_integer.h"
#include "engine/scene/component.h"

namespace Tarvo {

class LabelWidget;

/// Shows a number of any size in the game's short form.
class WidgetFormattedNumber : public Component {
public:
    Ref<LabelWidget> lblAmount;
    /// An optional composite format with the number's text as its {0}.
    std::string templateText;

    const BigInteger& amount() const { return amount_; }

    void Init(const BigInteger& amount) { Set(amount); }
    void Set(const BigInteger& amount);

private:
    BigInteger amount_;
};

}  // namespace Tarvo
