/*
 * Derives the object's height from the one it had at the first `Apply`, so repeated calls do not
 * add their offsets up.
 */
#include "ui/util/ui_span.h"

#include "engine/draw/screen.h"

namespace Tarvo {

void UISpan::Apply(bool enabledBanner) {
    if (!originY_) originY_ = transform().localPosition().y;
    enabledBanner_ = enabledBanner;
    screenSize_ = Screen::size();
    offsetY_ = CalcOffset() + (isBannerLocation && enabledBanner ? AD_BANNER.At(type) : 0);
    // Inward is down from the top and up from the bottom, where a tall screen's 70 and the
    // banner's 144 make 214.
    transform().SetLocalPosition(
        {0, *originY_ + (type == SpanType::top ? -offsetY_ : offsetY_), 0});
}

float UISpan::CalcOffset() const {
    const bool isTall = Screen::height() > 2 * Screen::width();
    return extraSpan + (isTall ? DEVICE_TALL_SCREEN.At(type) + aosWideExtraSpan : 0);
}

// A window can be resized from wide to tall.
void UISpan::OnFrame() {
    if (Screen::size() != screenSize_) Apply(enabledBanner_);
}

}  // namespace Tarvo
