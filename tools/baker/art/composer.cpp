/*
 * Flattens drawings into SVG that needs no other file. Compose collects the variables of the
 * palette and of the drawing's file, and Expand then copies the tree from the top down, replacing
 * variables, pieces and emoji on the way. InlinePiece and Expand call each other, so pieces can
 * contain pieces. Loaded documents are kept for the life of the Composer, since the recursion
 * holds references into them.
 */
#include "baker/art/composer.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <glib.h>

#include "baker/art/picture.h"

namespace Tarvo {
namespace {

// Counts every step down, from parent to child as well as from a `use` to its piece, and so ends a
// piece that contains itself.
constexpr int MAX_DEPTH = 64;
constexpr std::string_view EMOJI_SCHEME = "emoji:";

std::string Trim(std::string text) {
    // g_strstrip works in the buffer it is given, which here is the parameter's own copy.
    return g_strstrip(text.data());
}

/// The position of the bracket that closes the one at `open`.
size_t ClosingBracket(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t at = open; at < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        // Inner pairs are skipped: in "var(--a, rgb(1, 2, 3))" the first closing bracket only
        // brings the depth back to 1.
        if (text[at] == ')' && --depth == 0) return at;
    }
    throw std::runtime_error(fmt::format("unclosed bracket in '{}'", text));
}

std::string Substitute(std::string text, const Composer::Variables& variables) {
    // The search starts anew after each replacement, so a fallback may hold another var(). With
    // neither name set, "var(--a, var(--b, red))" becomes "var(--b, red)" and then "red". Stored
    // values have been substituted already, so they bring in no new var() and the loop ends.
    for (size_t start; (start = text.find("var(")) != std::string::npos;) {
        const size_t open = text.find('(', start);
        const size_t close = ClosingBracket(text, open);
        const std::string arguments = text.substr(open + 1, close - open - 1);
        // Only the first comma separates the name from the fallback, which may contain commas
        // itself. Without a comma the whole text is the name.
        const size_t comma = arguments.find(',');
        const std::string name = Trim(arguments.substr(0, comma));
        const auto found = variables.find(name);
        if (found == variables.end() && comma == std::string::npos) {
            throw std::runtime_error(fmt::format("variable {} is not set", name));
        }
        text.replace(start, close + 1 - start,
                     found != variables.end() ? found->second : Trim(arguments.substr(comma + 1)));
    }
    return text;
}

/// Moves the variables that `style` declares into `variables` and returns the rest of it.
std::string TakeVariables(const std::string& style, Composer::Variables& variables) {
    std::string rest;
    std::istringstream declarations(style);
    for (std::string declaration; std::getline(declarations, declaration, ';');) {
        declaration = Trim(declaration);
        const size_t colon = declaration.find(':');
        if (declaration.starts_with("--") && colon != std::string::npos) {
            // Declarations are resolved in order, so one may use those before it. The right side
            // is evaluated before the entry is created, so "--a: var(--a, red)" sees the inherited
            // value, or red if there is none, and not a new empty entry.
            variables[Trim(declaration.substr(0, colon))] =
                Substitute(Trim(declaration.substr(colon + 1)), variables);
        } else if (!declaration.empty()) {
            rest += declaration + ';';
        }
    }
    return rest;
}

void EmbedEmoji(Element& image) {
    const std::string href = image.Attribute("href");
    if (!href.starts_with(EMOJI_SCHEME)) return;
    const std::string png = RenderEmoji(href.substr(EMOJI_SCHEME.size())).ToPng();
    g_autofree char* encoded =
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    image.attributes["href"] = fmt::format("data:image/png;base64,{}", encoded);
}

/// A group has no x and y of its own, so those of a `use` go into its transform.
void MovePositionIntoTransform(Element& use) {
    use.attributes.try_emplace("x", "0");
    use.attributes.try_emplace("y", "0");
    // SVG applies the last transform of a list first, so the piece is moved before an existing
    // transform acts on it. With "scale(2)" and x = 10 its origin ends up at 20.
    use.attributes["transform"] +=
        fmt::format(" translate({} {})", use.Attribute("x"), use.Attribute("y"));
    use.attributes.erase("x");
    use.attributes.erase("y");
}

}  // namespace

Composer::Composer(const std::filesystem::path& palette) {
    // Only the variables are wanted here; the rest of the style is dropped.
    TakeVariables(Document(palette).Attribute("style"), palette_);
}

const Element& Composer::Document(const std::filesystem::path& file) {
    // The normalized path is the key, so "ui/../pieces/a.svg" and "pieces/a.svg" share one
    // document.
    const auto path = file.lexically_normal();
    if (!documents_.contains(path)) documents_.emplace(path, Element::Load(path));
    return documents_.at(path);
}

Element Composer::Compose(const Element& drawing, const std::filesystem::path& file) {
    // Each drawing starts from a fresh copy of the palette. The variables of its file are added
    // second and so override those of the same name.
    Variables variables = palette_;
    TakeVariables(Document(file).Attribute("style"), variables);
    Element composed = Expand(drawing, file, std::move(variables), 0);
    // A drawing taken from inside a file usually has its namespace declared on the root, and would
    // not be valid SVG alone without it.
    composed.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    return composed;
}

// `variables` comes by value: what an element declares reaches its descendants but not its
// siblings or parent.
Element Composer::Expand(const Element& source, const std::filesystem::path& file,
                         Variables variables, int depth) {
    if (depth > MAX_DEPTH) throw std::runtime_error("a piece uses itself");
    Element result{source.name, source.attributes, {}, Substitute(source.text, variables)};
    if (const auto style = result.attributes.find("style"); style != result.attributes.end()) {
        // This has to come before the attributes are substituted, so that an element can use the
        // variables of its own style.
        style->second = TakeVariables(style->second, variables);
    }
    for (auto& [key, value] : result.attributes) value = Substitute(value, variables);

    // By now the attributes are resolved, so a variable may choose the piece or the emoji.
    if (result.name == "use") InlinePiece(result, file, variables, depth);
    if (result.name == "image") EmbedEmoji(result);
    for (const Element& child : source.children) {
        result.children.push_back(Expand(child, file, variables, depth + 1));
    }
    return result;
}

void Composer::InlinePiece(Element& use, const std::filesystem::path& file,
                           const Variables& variables, int depth) {
    const std::string href = use.Attribute("href");
    const size_t hash = href.find('#');
    if (hash == std::string::npos) throw std::runtime_error(fmt::format("'{}' has no #id", href));
    // "#id" alone means the same file. Any other path is relative to the file that contains the
    // `use`, which may itself be a piece, so `pieceFile` is passed on for the uses inside it.
    const auto pieceFile = hash == 0 ? file : file.parent_path() / href.substr(0, hash);
    const Element* piece = Document(pieceFile).Find(href.substr(hash + 1));
    if (!piece) throw std::runtime_error(fmt::format("there is no piece '{}'", href));

    use.name = "g";
    use.attributes.erase("href");
    MovePositionIntoTransform(use);
    // The piece is expanded with the variables of the place that uses it, so one piece can appear
    // in different colours.
    use.children.push_back(Expand(*piece, pieceFile, variables, depth + 1));
}

}  // namespace Tarvo
