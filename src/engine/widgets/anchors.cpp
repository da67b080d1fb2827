/*
 * Works out where a rect belongs when its edges or its position are tied to another rect. Place
 * treats each axis alone as a span and puts the results together; Shift moves the ties themselves.
 */
#include "engine/widgets/anchors.h"

#include <algorithm>

namespace Tarvo {
namespace {

using Tie = std::optional<AnchorPoint>;

/// A stretch of one axis.
struct Span {
    float start;
    float length;

    float At(const AnchorPoint& point) const {
        // In a frame from 100 with length 200, relative 0.5 and offset -10 give 190.
        return start + length * point.relative + point.offset;
    }
};

Span PlaceSpan(Span span, float origin, Span frame, Tie least, Tie greatest, Tie position) {
    if (least && greatest) {
        // Edges that cross give length 0 at the lesser edge, not a negative length.
        return {frame.At(*least), std::max(frame.At(*greatest) - frame.At(*least), 0.0f)};
    }
    if (least) return {frame.At(*least), span.length};
    if (greatest) return {frame.At(*greatest) - span.length, span.length};
    // Used only when neither edge is tied. It keeps the rect's distance from its object: start 20
    // and origin 30 with a place of 190 give 180.
    if (position) return {frame.At(*position) + (span.start - origin), span.length};
    return span;
}

}  // namespace

Rect Anchors::Place(const Rect& area, Vec2 origin, const Rect& frame) const {
    const Span across =
        PlaceSpan({area.x, area.width}, origin.x, {frame.x, frame.width}, left, right, x);
    const Span up =
        PlaceSpan({area.y, area.height}, origin.y, {frame.y, frame.height}, bottom, top, y);
    return {across.start, up.start, across.length, up.length};
}

void Anchors::Shift(Vec2 distance) {
    // Only offsets change, so the ties go on following the frame in proportion.
    for (Tie* tie : {&left, &right, &x}) {
        if (*tie) (*tie)->offset += distance.x;
    }
    for (Tie* tie : {&bottom, &top, &y}) {
        if (*tie) (*tie)->offset += distance.y;
    }
}

}  // namespace Tarvo
