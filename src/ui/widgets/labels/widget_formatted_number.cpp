/*
 * Keeps the full amount and writes its shortened text to the label.
 */
#include "ui/widgets/labels/widget_formatted_number.h"

#include "core/text/format.h"
#include "engine/widgets/label_widget.h"

namespace Tarvo {

void WidgetFormattedNumber::Set(const BigInteger& amount) {
    amount_ = amount;
    const std::string number = NumericExtension::FormatNumber(amount);
    // With a template of "+{0}", a number text of "5" becomes "+5".
    lblAmount->SetText(templateText.empty() ? number : Format(templateText, number));
}

}  // namespace Tarvo
