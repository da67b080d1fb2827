/*
 * Checks how text is broken into lines, shrunk, aligned, kerned and drawn. The layout tests run
 * one string through LaidOut or a TextBlock and read back sizes, line counts and glyph positions;
 * LinesOf turns those positions into a string that is easy to compare. Box widths for the line
 * breaks are measured with the same layout code, so they hold whatever the font's metrics are. The
 * last test renders whole pictures and compares pixels.
 */
#include <utf8.h>

#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/host/font_face.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/world_label.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

TextLayout LaidOut(std::string_view text, const TextBox& box = {}, const TextStyle& style = {}) {
    TextLayout layout;
    LayOutText(text, style, box, layout);
    return layout;
}

/// The visible characters, with a slash wherever a new line begins.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    // Spaces leave no glyph, so "one two" reads as "onetwo". A blank line would add no second
    // slash, which is why line counts are checked separately.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The glyph before is reached by address, which needs them in one array; the check for an
        // empty string keeps the first glyph from looking before its start.
        if (!lines.empty() && glyph.pen.y != (&glyph - 1)->pen.y) lines += '/';
        utf8::append(glyph.character, std::back_inserter(lines));
    }
    return lines;
}

using TextTest = EngineTest;

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
    // The second column is a text whose measured width becomes the box width. A hyphen ends a line
    // in "Level-Up" but stays with its number in "-5". A full stop may not begin a line and an
    // opening bracket may not end one, so 料理を。作 breaks before を although three characters would
    // fit. The last row holds an invalid byte, which becomes one U+FFFD.
    const struct {
        const char* text;
        const char* asWideAs;
        const char* lines;
    } cases[] = {
        {"one two three", "one two", "onetwo/three"},
        {"a\r\nb c", "a b c", "a/bc"},
        {"Level-Up", "Level-U", "Level-/Up"},
        {"mm -5", "mm -", "mm/-5"},
        {"mmmmm", "mm", "mm/mm/m"},
        {"料理を作る", "料理を", "料理を/作る"},
        {"料理を。作", "料理を", "料理/を。作"},
        {"料理「作」", "料理を", "料理/「作」"},
        {"料理20個", "料理20", "料理/20個"},
        {"a\xFF", "mmm", "a\uFFFD"},
    };
    for (const auto& [text, asWideAs, lines] : cases) {
        EXPECT_EQ(LinesOf(LaidOut(text, {{LaidOut(asWideAs).size.x, 0}, true, false})), lines);
    }
    EXPECT_EQ(LaidOut("a\n\nb").lineCount, 3);
    EXPECT_EQ(LaidOut("").lineCount, 0);
    // No glyph fits this box at all, yet each of the three still gets a line of its own.
    EXPECT_EQ(LaidOut("abc", {{0.001f, 0.001f}}).lineCount, 3);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMust) {
    const TextStyle style{.size = 40, .outline = 4};
    const Vec2 natural = LaidOut("Einstellungen", {}, style).size;
    EXPECT_EQ(LaidOut("Einstellungen", {natural}, style).fontSize, 40);

    // Half the width calls for about half of size 40, so anything above 19 shows that less than
    // one unit was given away. The word is not broken, because shrinking comes first here.
    const TextLayout word = LaidOut("Einstellungen", {{natural.x / 2, 500}}, style);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_LE(word.size.x, natural.x / 2 + 0.01f);
    EXPECT_GT(word.fontSize, 19);

    const char* sentence = "Clear some room and carry on?";
    // A height of 0 sets no limit, so the sentence wraps at full size instead of shrinking.
    EXPECT_EQ(LaidOut(sentence, {{200, 0}}, style).fontSize, 40);
    EXPECT_EQ(LaidOut(sentence, {.size = {200, 0}, .maxLines = 2}, style).lineCount, 2);
    EXPECT_EQ(LaidOut(sentence, {.size = {200, 500}, .wrap = false}, style).lineCount, 1);
    EXPECT_LT(LaidOut(sentence, {{200, 60}}, style).size.y, 66);
}

TEST_F(TextTest, AlignsAndKerns) {
    const auto indent = [](TextAlign align) {
        return LaidOut("i\nmmm", {}, {.align = align}).glyphs[0].pen.x;
    };
    // The longer line sets the width of the block, so "i" can be shifted by the difference between
    // the two lines, or by half of it when centered.
    const float spare = LaidOut("mmm").size.x - LaidOut("i").size.x;
    EXPECT_EQ(indent(TextAlign::Left), 0);
    EXPECT_NEAR(indent(TextAlign::Center), spare / 2, 0.01f);
    EXPECT_NEAR(indent(TextAlign::Right), spare, 0.01f);
    EXPECT_LT(LaidOut("To").size.x, LaidOut("T").size.x + LaidOut("o").size.x);

    TextBlock block;
    block.Set("i", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
    EXPECT_LT(glm::distance(block.BoundsIn({0, 0, 300, 200}).max(), Vec2(300, 200)), 0.01f);
}

TEST_F(TextTest, FollowsAFontsReplacementAndFallsBackForMissingCharacters) {
    TextBlock block;
    block.Set("A料", {.font = &Fonts::Header()});
    FontFace* japanese = block.layout().glyphs[1].face;
    EXPECT_TRUE(japanese->Has(U'料'));
    EXPECT_NE(block.layout().glyphs[0].face, japanese);

    // Once replaced, the header font takes even "A" from the Japanese face, a letter it drew
    // itself before.
    Fonts::Header().SetReplacement(Fonts::Find("fonts/japanese"));
    block.Set("A料", {.font = &Fonts::Header()});
    EXPECT_EQ(block.layout().glyphs[0].face, japanese);

    Fonts::Normal().SetReplacement(&Fonts::Header());
    // Header already leads to Japanese and Normal to Header, so this call would close a circle. It
    // is refused with one error, and Normal still ends at Japanese.
    Fonts::Header().SetReplacement(&Fonts::Normal());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(Fonts::Normal().script(), Font::Script::Japanese);
}

TEST_F(TextTest, DrawsLettersOverOutlineOverShadowAlsoAfterTheCacheOverflows) {
    host.display().Resize({180, 320});
    SceneObject& object = SceneObject::Create("label");
    object.Add<Camera>();
    auto& label = object.Add<WorldLabel>();
    label.text = "I";
    label.style = {.size = 400,
                   .color = {1, 0, 0},
                   .outline = 20,
                   .outlineColor = {0, 1, 0},
                   .shadow = {0, -20},
                   .shadowColor = {0, 0, 1}};
    const Image picture = Drawing::Capture();
    // Rows count downwards from the center at (90, 160), while a shadow offset of -20 also points
    // down. The shadow therefore shows 45 pixels below the center, but 45 above it there is only
    // background.
    EXPECT_EQ(picture.At(90, 160), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(90, 160 + 40), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(picture.At(90, 160 + 45), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(picture.At(90, 160 - 45), (Pixel{0, 0, 0, 255}));

    GlyphCache& cache = GlyphCache::instance();
    const std::uint32_t generation = cache.generation();
    for (const char32_t letter : {U'M', U'W', U'O'})
        cache.Get(*Fonts::Latin().FaceFor(letter), {letter, 900});
    EXPECT_EQ(Drawing::Capture(), picture);
    // Without a new generation the cache would not have overflowed, and the equal pictures would
    // prove little.
    EXPECT_NE(cache.generation(), generation);
}

}  // namespace
}  // namespace Tarvo
