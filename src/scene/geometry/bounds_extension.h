#pragma once

#include "engine/math/bounds.h"

/// The edges of a box as a page would name them: the top is the smaller y.
namespace Tarvo::BoundsExtension {

inline float Top(const Bounds& bounds) {
    return bounds.min().y;
}
inline float Bottom(const Bounds& bounds) {
    return bounds.max().y;
}
inline float Left(const Bounds& bounds) {
    return bounds.min().x;
}
inline float Right(const Bounds& bounds) {
    return bounds.max().x;
}

}  // namespace Tarvo::BoundsExtension
