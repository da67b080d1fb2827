#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace Tarvo {

class FontFace;
struct DrawList;
struct ImageView;

/// The machine's screen, and its readers of picture and font files.
class Display {
public:
    /// No picture of the game's is larger; a few kilobytes of a file could otherwise ask for
    /// gigabytes of pixels.
    static constexpr int MAX_PICTURE_SIDE = 4096;

    virtual ~Display() = default;

    /// In pixels.
    virtual Vec2i size() const = 0;

    /// While nobody can see the screen, frames draw nothing.
    virtual bool visible() const = 0;

    /// Whether the screen has lost the picture last presented, so that it needs even the same
    /// again.
    virtual bool needsRepaint() const = 0;

    virtual void Present(const DrawList& list) = 0;

    /// Lends `use` the pixels that the bytes of an image file hold. Answers false if they hold
    /// none, or declare a picture of more than `MAX_PICTURE_SIDE` pixels on a side.
    virtual bool DecodeImage(std::string_view bytes, const std::function<void(ImageView)>& use) = 0;

    /// Empty when the picture cannot be encoded. Without alpha the file holds 24-bit RGB.
    virtual std::string EncodePng(ImageView image, bool withAlpha) = 0;

    /// Null when the bytes of a font file hold no font. The face keeps them, and may outlive the
    /// display.
    virtual std::unique_ptr<FontFace> OpenFont(std::string bytes) = 0;
};

}  // namespace Tarvo
