/*
 * Breaks a text into lines and places its letters, shrinking them if the box asks for it. Measure
 * puts the letters on one endless line at full size, BreakLines cuts that line into spans, and
 * Place turns the spans into scaled pen positions. Shrinking repeats just the breaking, because
 * the measured letters do not depend on the scale. The spans point into the letter list, which
 * must therefore stay unchanged from BreakLines until Place is done.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include <utf8.h>

#include "engine/host/font_face.h"
#include "engine/text/characters.h"
#include "engine/text/font.h"

namespace Tarvo {
namespace {

/// Capitals and digits are about this share of the font size tall. They are centred in their line.
constexpr float CAP_HEIGHT = 0.73f;

/// Outlined letters stand this share of the outline farther apart, so that they do not clot.
constexpr float OUTLINE_SPACING = 0.15f;

constexpr float SHRINK_STEP = 0.97f;
constexpr float LEAST_SHRINKAGE = 0.2f;

/// Lets a text fit a box that was made from its own measured size.
constexpr float TOLERANCE = 0.01f;

/// A character on one endless line, at the style's full size.
struct Letter {
    char32_t character;
    FontFace* face;
    float left;
    float right;
};

using Line = std::span<const Letter>;

// Positions count from the start of the endless line, so the left edge of the first letter has to
// be taken off.
float WidthOf(Line line) {
    return line.empty() ? 0 : line.back().right - line.front().left;
}

/// Does the work of `LayOutText`. One is kept, so that a counting label allocates nothing.
class Typesetter {
public:
    void LayOut(std::string_view text, const TextStyle& style, const TextBox& box,
                TextLayout& layout) {
        style_ = style;
        box_ = box;
        Measure(text);
        float scale = 1;
        BreakLines(scale);
        // Lines are broken anew at each scale, since smaller letters may fit more words on a line.
        // At most 53 steps are taken, which ends just under 0.2; the text is then placed even if
        // it still does not fit.
        while (box.shrink && scale > LEAST_SHRINKAGE && !Fits(scale))
            BreakLines(scale *= SHRINK_STEP);
        Place(scale, layout);
    }

private:
    void Measure(std::string_view text) {
        valid_.clear();
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid_));
        const Font& font = style_.font ? *style_.font : Fonts::Normal();
        letters_.clear();
        float pen = 0;
        for (auto at = valid_.begin(); at != valid_.end();) {
            const char32_t character = utf8::unchecked::next(at);
            // A line feed is kept as a mark without width or face. The null face also prevents
            // kerning across it, and the next test drops the other control characters except the
            // tab, which is measured as a space.
            if (character == U'\n') letters_.push_back({character, nullptr, pen, pen});
            if (character < U' ' && character != U'\t') continue;
            const char32_t shown = std::max(character, U' ');
            FontFace* face = font.FaceFor(shown);
            if (!face) continue;
            if (!letters_.empty() && letters_.back().face == face) {
                pen += face->Kerning(letters_.back().character, shown) * style_.size;
            }
            letters_.push_back({shown, face, pen, pen + face->Advance(shown) * style_.size});
            // The extra spacing goes after the right edge, so it parts neighbouring letters but
            // does not widen the end of a line.
            pen = letters_.back().right + ExtraWeight(shown) * style_.size +
                  style_.outline * OUTLINE_SPACING;
        }
    }

    void BreakLines(float scale) {
        const bool wraps = box_.wrap && box_.size.x > 0;
        // The box is scaled up instead of the letters down: a width of 100 at scale 0.5 leaves
        // about 200, less an outline on both sides.
        const float room = wraps ? (box_.size.x + TOLERANCE) / scale - 2 * style_.outline
                                 : std::numeric_limits<float>::infinity();
        lines_.clear();
        cutsWord_ = false;
        std::size_t start = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < letters_.size(); ++i) {
            const Letter& letter = letters_[i];
            if (letter.character == U'\n') {
                // The last break may now lie before the new start, which is why the code below
                // compares the two before using it.
                AddLine(std::exchange(start, i + 1), i);
            } else if (i > start && !IsBreakingSpace(letter.character)) {
                // Spaces do not get this far, so they may hang over the edge without causing a
                // break.
                if (CanBreakBetween(letters_[i - 1].character, letter.character)) lastBreak = i;
                if (letter.right - letters_[start].left <= room) continue;
                cutsWord_ |= lastBreak <= start;
                // Goes back to the last break, or cuts right here if the line has none. In "ab cd"
                // with d too wide, the new line starts at c and the loop goes on with d. The first
                // letter of a line is not tested for width, so even a very narrow box gets one
                // letter per line.
                i = lastBreak > start ? lastBreak : i;
                AddLine(std::exchange(start, i), i);
            }
        }
        // A text that ends in a line feed gets an empty last line, while an empty text has no
        // lines at all.
        if (!letters_.empty()) AddLine(start, letters_.size());
    }

    void AddLine(std::size_t start, std::size_t end) {
        while (end > start && IsBreakingSpace(letters_[end - 1].character)) --end;
        lines_.push_back(Line(letters_).subspan(start, end - start));
    }

    Vec2 FullSize() const {
        float width = 0;
        for (const Line line : lines_) width = std::max(width, WidthOf(line) + 2 * style_.outline);
        return {width, float(lines_.size()) * style_.size * style_.lineHeight};
    }

    bool Fits(float scale) const {
        // The air above the first line and below the last may overhang the box.
        const float air = std::max(style_.lineHeight - 1, 0.0f) * style_.size;
        // At size 32 and line height 1.2 a line is 38.4 tall with 6.4 of air, so one line fits a
        // box 32 tall.
        const Vec2 size = (FullSize() - Vec2(0, air)) * scale - TOLERANCE;
        return !cutsWord_ && (box_.size.x <= 0 || size.x <= box_.size.x) &&
               (box_.size.y <= 0 || size.y <= box_.size.y) &&
               (box_.maxLines <= 0 || std::ssize(lines_) <= box_.maxLines);
    }

    void Place(float scale, TextLayout& layout) const {
        const Vec2 size = FullSize();
        layout.glyphs.clear();
        layout.size = size * scale;
        layout.fontSize = style_.size * scale;
        layout.lineCount = int(lines_.size());
        // Puts the middle of the capitals at the middle of the line. At size 32 and line height
        // 1.2 that middle is at -19.2, and half of 23.36 lower the baseline is at -30.88.
        float baseline = -style_.size * (style_.lineHeight + CAP_HEIGHT) / 2;
        for (const Line line : lines_) {
            // Lines are aligned within the widest line, not within the box; placing the whole text
            // in its area is left to the caller.
            const float spare = size.x - WidthOf(line) - 2 * style_.outline;
            const float indent = style_.outline + spare * ShareBefore(style_.align);
            for (const Letter& letter : line) {
                if (IsBreakingSpace(letter.character)) continue;
                const Vec2 pen{indent + letter.left - line.front().left, baseline};
                layout.glyphs.push_back({letter.face, letter.character, pen * scale});
            }
            baseline -= style_.size * style_.lineHeight;
        }
    }

    TextStyle style_;
    TextBox box_;
    std::string valid_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    bool cutsWord_ = false;
};

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, const TextBox& box,
                TextLayout& layout) {
    // The buffers keep their memory between calls. As they are shared, two calls must not run at
    // the same time.
    static Typesetter typesetter;
    typesetter.LayOut(text, style, box, layout);
}

}  // namespace Tarvo
