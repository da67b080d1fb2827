/*
 * Opens the two font files on demand and picks the face for a character, falling back from one
 * script's face to the other's. The faces and the three theme fonts live in the engine's state,
 * while Latin() and Japanese() each return one constant font for the whole process.
 */
#include "engine/text/font.h"

#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/shipped_files.h"
#include "engine/engine.h"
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
    std::optional<std::string> bytes = ReadAsset(file);
    if (!bytes) return nullptr;
    auto face = host.display().OpenFont(std::move(*bytes));
    if (!face) ReportUnusableAsset(file, "is no font");
    return face;
}

/// The engine's faces, and the fonts that the theme fills in.
struct FontState {
    // The optional tells whether opening was tried, the pointer whether it succeeded. A failure is
    // thus remembered as a null face, and the file is not read again for every character.
    std::optional<std::unique_ptr<FontFace>> latin;
    std::optional<std::unique_ptr<FontFace>> japanese;
    Font header;
    Font normal;
    Font number;
};

FontState& state() {
    return EngineState<FontState>();
}

/// Each file is opened when a character is first looked for in it.
FontFace* FaceOf(Font::Script script) {
    const bool isLatin = script == Font::Script::Latin;
    auto& face = isLatin ? state().latin : state().japanese;
    if (!face) face = Open(isLatin ? LATIN_PATH : JAPANESE_PATH);
    return face->get();
}

}  // namespace

void Font::SetReplacement(const Font* replacement) {
    // Walks the whole chain, so longer loops are refused too: when A is replaced by B, giving B
    // the replacement A comes back to B, and B keeps what it had. Null skips the loop and clears
    // the replacement.
    for (const Font* font = replacement; font; font = font->replacement_) {
        if (font == this) return Log::Error("A font cannot be its own replacement");
    }
    replacement_ = replacement;
}

FontFace* Font::FaceFor(char32_t character) const {
    FontFace* own = FaceOf(script());
    if (own && own->Has(character)) return own;
    FontFace* other = FaceOf(script() == Script::Latin ? Script::Japanese : Script::Latin);
    // When neither face has the character, the script's own face is still preferred, and the other
    // one serves only if the own face is null. The result is null only when both are.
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
    return state().header;
}

Font& Normal() {
    return state().normal;
}

Font& Number() {
    return state().number;
}

}  // namespace Fonts

}  // namespace Tarvo
