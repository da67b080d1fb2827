#pragma once

#include "engine/host/display.h"

namespace Tarvo {

/// What every display shares: reading and writing pictures, and opening fonts.
class SdlDisplay : public Display {
public:
    bool DecodeImage(std::string_view bytes, const std::function<void(ImageView)>& use) override;
    std::string EncodePng(ImageView image, bool withAlpha) override;
    std::unique_ptr<FontFace> OpenFont(std::string bytes) override;
};

}  // namespace Tarvo
