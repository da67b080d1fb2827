#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvo {

class FontFace;

/// A typeface for labels. A character that it lacks is taken from the other typeface, so any font
/// can show any of the game's languages.
class Font {
public:
    enum class Script { Latin, Japanese };

    explicit Font(Script script = Script::Latin) : script_(script) {}

    /// Makes every text in this font look as it would in `replacement`; null ends that. A font
    /// that leads back to this one is refused with a logged error.
    void SetReplacement(const Font* replacement);
    const Font* replacement() const { return replacement_; }

    /// The typeface that is tried first, once replacements have been followed.
    Script script() const { return replacement_ ? replacement_->script() : script_; }

    /// The face that draws `character`; null when no font file can be opened.
    FontFace* FaceFor(char32_t character) const;

private:
    Script script_;
    const Font* replacement_ = nullptr;
};

/// The game's fonts, which live as long as the process.
namespace Fonts {

const Font& Latin();
const Font& Japanese();

/// The font at a resource path, "fonts/latin" or "fonts/japanese"; null for any other.
const Font* Find(std::string_view path);

// Labels use these three, and choosing a language sets their replacements.
Font& Header();
Font& Normal();
Font& Number();

}  // namespace Fonts

}  // namespace Tarvo
