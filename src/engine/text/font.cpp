#include "engine/text/font.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/host/display.h"
#include "engine/host/font_face.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

constexpr std::string_view LATIN_PATH = "fonts/latin";
constexpr std::string_view JAPANESE_PATH = "fonts/japanese";

std::unique_ptr<FontFace> Open(std::string_view path) {
    Host& host = Host::current();
    const auto file = host.assetFolder() / fmt::format("{}.ttf", path);
    auto face = host.display().OpenFont(file);
    if (!face) Log::Error("The font {} cannot be opened", file.string());
    return face;
}

/// Each file is opened when a character is first looked for in it.
FontFace* FaceOf(Font::Script script) {
    if (script == Font::Script::Latin) {
        static const auto latin = Open(LATIN_PATH);
        return latin.get();
    }
    static const auto japanese = Open(JAPANESE_PATH);
    return japanese.get();
}

}  // namespace

void Font::SetReplacement(const Font* replacement) {
    for (const Font* font = replacement; font; font = font->replacement_) {
        if (font == this) return Log::Error("A font cannot be its own replacement");
    }
    replacement_ = replacement;
}

FontFace* Font::FaceFor(char32_t character) const {
    FontFace* own = FaceOf(script());
    if (own && own->Has(character)) return own;
    FontFace* other = FaceOf(script() == Script::Latin ? Script::Japanese : Script::Latin);
    return other && (!own || other->Has(character)) ? other : own;
}

namespace Fonts {

const Font& Latin() {
    static const Font font(Font::Script::Latin);
    return font;
}

const Font& Japanese() {
    static const Font font(Font::Script::Japanese);
    return font;
}

const Font* Find(std::string_view path) {
    return path == LATIN_PATH ? &Latin() : path == JAPANESE_PATH ? &Japanese() : nullptr;
}

Font& Header() {
    static Font font;
    return font;
}

Font& Normal() {
    static Font font;
    return font;
}

Font& Number() {
    static Font font;
    return font;
}

}  // namespace Fonts

}  // namespace Tarvo
