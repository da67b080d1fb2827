/*
 * Opens a scalable font from memory, rasterises its glyphs with FreeType and measures them with
 * HarfBuzz. `OpenOutlineFontFace` builds the library, the kept bytes and the face in that order,
 * and the class takes all three over. `Render` loads a glyph into the face's single slot, and
 * `LoadedShape` copies it out afresh for each fill or stroke, as those use up the shape they are
 * given. Advances and kerning are in ems, so the size that `Render` sets does not touch them.
 */
#include "platform/display/outline_font_face.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/host/font_face.h"
#include "platform/display/owned.h"

namespace Tarvo {
namespace {

using Library = Owned<FT_Library, FT_Done_FreeType>;
using Face = Owned<FT_Face, FT_Done_Face>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // Rounds to the nearest step, also below zero: 0.5 pixels become 32, and 1.3 become 83.
    return std::lround(pixels * 64);
}

// Takes the shape over and gives its coverage, one byte a pixel. A null shape or a failed
// rendering gives an empty bitmap.
GlyphBitmap ToBitmap(Shape shape, float shift) {
    FT_Glyph glyph = shape.get();
    FT_Vector origin{ToFixed(shift), 0};
    // With `false` FreeType leaves the source glyph alone and points `glyph` at a new one, so
    // `shape` and `rendered` each free their own.
    if (!glyph || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, false) != 0) return {};
    const Shape rendered(glyph);
    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{Vec2i(picture.bitmap.width, picture.bitmap.rows),
                       {picture.left, picture.top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than the width;
        // `coverage` packs them without gaps.
        const std::uint8_t* row = picture.bitmap.buffer + std::ptrdiff_t(y) * picture.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

void AddCoverage(GlyphBitmap& whole, const GlyphBitmap& part) {
    // Bearings count upwards from the baseline but rows count downwards, hence the swapped order
    // for y. With bearings of (-2, 12) for the whole and (0, 10) for the part, the part starts at
    // column 2, row 2.
    const Vec2i offset{part.bearing.x - whole.bearing.x, whole.bearing.y - part.bearing.y};
    const Vec2i end = glm::min(offset + part.size, whole.size);
    for (int y = std::max(offset.y, 0); y < end.y; ++y) {
        for (int x = std::max(offset.x, 0); x < end.x; ++x) {
            std::uint8_t& sum = whole.coverage[y * whole.size.x + x];
            // The sum is an int, so 200 + 100 is capped at 255 instead of wrapping round to 44.
            sum = std::min(sum + part.coverage[(y - offset.y) * part.size.x + x - offset.x], 255);
        }
    }
}

/// Draws glyphs with FreeType and measures them with HarfBuzz, which reads OpenType kerning.
class OutlineFontFace : public FontFace {
public:
    OutlineFontFace(Library library, std::unique_ptr<const std::string> bytes, Face face)
        : library_(std::move(library)), bytes_(std::move(bytes)), face_(std::move(face)) {
        // The blob only borrows the bytes, which is why `bytes_` has to outlive `measures_`.
        const Owned<hb_blob_t*, hb_blob_destroy> blob(
            hb_blob_create(bytes_->data(), static_cast<unsigned>(bytes_->size()),
                           HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // The font holds its own references to the face and the blob, so the local owners may let
        // go. Its scale starts out as the units per em, so its measures come in font units, as
        // `InEms` expects.
        measures_.reset(hb_font_create(tables.get()));
    }

    // Glyph 0 is the one that fonts show for a missing character.
    bool Has(char32_t character) override { return IndexOf(character) != 0; }

    float Advance(char32_t character) override {
        return InEms(hb_font_get_glyph_h_advance(measures_.get(), IndexOf(character)));
    }

    float Kerning(char32_t left, char32_t right) override {
        // Each pair is shaped once; later calls find the stored value, even when it is 0.
        const auto [entry, isNew] = kerning_.try_emplace({left, right});
        if (isNew) entry->second = MeasureKerning(left, right);
        return entry->second;
    }

    GlyphBitmap Render(const GlyphRequest& request) override {
        // At 72 dots per inch a point is a pixel, so the size can be given in pixels. The flags
        // keep out embedded bitmaps, since the steps below need an outline.
        if (FT_Set_Char_Size(face_.get(), 0, ToFixed(request.size), 72, 72) != 0 ||
            FT_Load_Char(face_.get(), request.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
                0) {
            return {};
        }
        const FT_Pos weight = ToFixed(request.weight);
        // Emboldening by twice the weight grows the shape to the right and upwards alone; moving
        // it back by the weight spreads the growth evenly. A weight of 0.5 adds one pixel in all,
        // half of it on each side.
        FT_Outline_Embolden(&face_->glyph->outline, 2 * weight);
        FT_Outline_Translate(&face_->glyph->outline, -weight, -weight);

        GlyphBitmap letter = ToBitmap(LoadedShape(), request.shift);
        if (request.outline <= 0) return letter;
        // The widest band comes first because `AddCoverage` cuts off whatever lies outside its
        // target. All parts use the same shift, so that they line up.
        GlyphBitmap grown = ToBitmap(Stroke(LoadedShape(), request.outline), request.shift);
        // A band that is wider than a dot or a small loop turns inside out there and leaves a hole.
        AddCoverage(grown, ToBitmap(Stroke(LoadedShape(), request.outline / 2), request.shift));
        AddCoverage(grown, letter);
        return grown;
    }

private:
    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(face_.get(), character); }
    float InEms(int fontUnits) const { return float(fontUnits) / float(face_->units_per_EM); }

    // Shapes the two characters together and compares the left one's advance with its advance
    // alone. With 1000 units per em, 550 in the pair against 600 alone gives -0.05.
    float MeasureKerning(char32_t left, char32_t right) {
        // A ligature would merge the pair into one glyph and leave no gap to measure.
        static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
        const std::uint32_t pair[] = {left, right};
        hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
        // Set before the guess, which would otherwise fill in the language of the process's
        // locale.
        hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(measures_.get(), buffer.get(), &NO_LIGATURES, 1);
        unsigned count = 0;
        const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), &count);
        return count == 2 ? InEms(placed[0].x_advance + placed[1].x_offset) - Advance(left) : 0;
    }

    // Null when the copy fails, which both `Stroke` and `ToBitmap` pass on as an empty result.
    Shape LoadedShape() const {
        FT_Glyph glyph = nullptr;
        FT_Get_Glyph(face_->glyph, &glyph);
        return Shape(glyph);
    }

    /// The band that reaches `radius` pixels to both sides of the shape's edges.
    Shape Stroke(Shape shape, float radius) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library_.get(), &stroker) != 0) return nullptr;
        const Owned<FT_Stroker, FT_Stroker_Done> owned(stroker);
        FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph glyph = shape.get();
        // The stroker makes a new glyph and keeps the source, which `shape` frees on return.
        return Shape(FT_Glyph_Stroke(&glyph, stroker, false) == 0 ? glyph : nullptr);
    }

    // Members are destroyed from the last to the first, so the face goes before the bytes it reads
    // and the library it came from. Keep this order.
    Library library_;
    /// FreeType and HarfBuzz read from them for as long as the face lives.
    std::unique_ptr<const std::string> bytes_;
    Face face_;
    Owned<hb_font_t*, hb_font_destroy> measures_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace

std::unique_ptr<FontFace> OpenOutlineFontFace(std::string bytes) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) return nullptr;
    Library library(started);
    // Kept where no move of the owner can shift them.
    auto kept = std::make_unique<const std::string>(std::move(bytes));
    FT_Face opened = nullptr;
    if (FT_New_Memory_Face(started, reinterpret_cast<const FT_Byte*>(kept->data()),
                           static_cast<FT_Long>(kept->size()), 0, &opened) != 0) {
        return nullptr;
    }
    Face face(opened);
    // A font of bitmaps alone has no outlines to embolden or stroke.
    if (!FT_IS_SCALABLE(opened)) return nullptr;
    return std::make_unique<OutlineFontFace>(std::move(library), std::move(kept), std::move(face));
}

}  // namespace Tarvo
