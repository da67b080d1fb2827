/*
 * Turns fractional options into whole-pixel areas. `Crop` and `Place` both fix the size first and
 * then position it within the space left over, clamping at each step. They differ in what an
 * offset is a fraction of and in which end of the axis `Top` means.
 */
#include "services/diagnostics/screen_shot_option.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rounding.h"

namespace Tarvo::ScreenShotOptionExtension {
namespace {

/// Where along an axis something is anchored, in the order of both anchor enumerations.
enum class Side { Start, Middle, End };

// Rounds down before clamping, so 192.9 becomes 192 and a negative value 0. `limit` must not be
// negative, since `std::clamp` needs ordered bounds.
int FloorWithin(float value, int limit) {
    return std::clamp(RoundToInt(std::floor(value)), 0, limit);
}

Vec2i SizeOf(const ScreenShotOption& option, Vec2 nominal, Vec2i picture) {
    return {FloorWithin(option.width * nominal.x, picture.x),
            FloorWithin(option.height * nominal.y, picture.y)};
}

// With 128 free, `End` and a shift of -20 give 108, while a shift of 20 is clamped back to 128.
int Position(Side side, float shift, int free) {
    const int anchored = side == Side::Start ? 0 : side == Side::End ? free : free / 2;
    return FloorWithin(static_cast<float>(anchored) + shift, free);
}

int PositionInFreeSpace(Side side, float offset, int free) {
    // The sign makes a positive offset lead away from the anchor. With 100 free, an offset of 0.25
    // gives 25 from `Start`, 75 from `End`, and 50 + 12.5, rounded down to 62, from `Middle`.
    const int span = side == Side::Start ? free : side == Side::End ? -free : free / 2;
    return Position(side, offset * static_cast<float>(span), free);
}

}  // namespace

ScreenShotArea Crop(const ScreenShotOption& option, Vec2i picture) {
    // The default option on a picture of 320 by 180 gives 192 by 72, which leaves 128 by 108 free
    // and puts the corner at (64, 54).
    const Vec2i size = SizeOf(option, picture, picture);
    const Vec2i free = picture - size;
    const Vec2 shift = Vec2(option.offsetX, option.offsetY) * Vec2(picture);
    return {Position(static_cast<Side>(option.anchorX), shift.x, free.x),
            Position(static_cast<Side>(option.anchorY), shift.y, free.y), size.x, size.y};
}

ScreenShotArea Place(const ScreenShotOption& option, Vec2i picture, Vec2i item) {
    using enum ScreenShotOption::AnchorVertical;
    const Vec2i size = SizeOf(option, item, picture);
    const Vec2i free = picture - size;
    // Rows count from the bottom, so `Top` has to be the far end here. The plain cast used in
    // `Crop` would put the item at the lowest rows.
    const Side vertical = option.anchorY == Top      ? Side::End
                          : option.anchorY == Bottom ? Side::Start
                                                     : Side::Middle;
    return {PositionInFreeSpace(static_cast<Side>(option.anchorX), option.offsetX, free.x),
            PositionInFreeSpace(vertical, option.offsetY, free.y), size.x, size.y};
}

}  // namespace Tarvo::ScreenShotOptionExtension
