#pragma once

#include <span>
#include <vector>

#include "core/collections/list_extension.h"
#include "engine/math/vector.h"

/// Small math functions, and the draws from the framework's own generator. Angles are in degrees.
/// A direction index is 0 for -z, 1 for -x, 2 for +z and 3 for +x.
namespace Tarvo::MathUtil {

/// In [0, 1).
float Random();
/// In [0, max).
int Random(int max);

/// Both bounds are included and may come in either order; equal bounds make no draw.
int RandomRange(int min, int max);
int RandomRange(int max);
/// Uniform over `min1` to `max1` and `min2` + 1 to `max2`.
int RandomRange(int min1, int max1, int min2, int max2);
float RandomRangeFloat(float min, float max);
float RandomRangeFloat(float max);
float RandomRangeFloat(float min1, float max1, float min2, float max2);

bool RandomBool();
bool RandomBool(float prob);
/// 1 or -1.
int RandomPN();

/// One of the numbers. Throws std::out_of_range when there is none.
int RandomChoice(std::span<const int> nums);
/// An index by weight, `max` being the weights' sum. The draw includes `max`, which favors the last
/// positive weight by one; the game's odds rest on that. Throws std::out_of_range when no weight is
/// positive.
int RandomChoice(std::span<const int> weight, int max);

float Uniform(float min, float max);
float Triangular(float min, float max, float center);
/// The triangular distribution's value at the cumulative probability `p`.
float Triangular(float p, float min, float max, float center);
int TriangularRandomRange(int min, int max, float center = 0.25f, float tmin = 0, float tmax = 1);

/// The next number, both bounds included, of a fixed series that is apart from all other draws.
int SeedRandomRange(int min, int max);
int SeedRandomRange(int max);
int SeedRandomRange(int min, int max, int seed);

int AddDirectionIndex(int currDir, int offset);
Vec3 MoveByDirectionIndex(int currDir, float dist);
Vec3 MoveByDirectionIndex(int currDir, Vec3 from, float dist);
/// Whether `pos` lies beyond `target` along the direction; the other axes do not count.
bool IsPast(int dirIndex, Vec3 pos, Vec3 target);

Vec3 CalcPostionOnCircle(float radius, float deg, float cx = 0, float cy = 0);
/// Brings an angle into 0 to 360; positive whole turns give 360. An infinite one gives NaN.
float ToPositiveAngle(float angle);
/// The unsigned angle between `a` and `a` raised to the height of `b`.
float AngleY(Vec3 a, Vec3 b);
float BetweeenAngle(float a, float b);
/// Whether `x` lies strictly inside the shorter arc from `a` to `b`.
bool IsAngleBetween(float x, float a, float b);

/// The nearest multiple of `roundToNearest`, a half going to the even one.
float RoundToNearest(float v, float roundToNearest);
bool IsSame(float a, float b, float threshold = 0.01f);
bool IsSame(Vec3 a, Vec3 b, float threshold = 0.01f);

float CalcJumpDistance(float velocityX, float velocityY, float gravity);
/// `length` evenly timed points of a jump's first second.
std::vector<Vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity,
                                    int length = 12, Vec3 initialPos = {});

using ListExtension::Mean;
using ListExtension::Median;
using ListExtension::StdDev;
using ListExtension::Variance;
float StdDev(float variance);

/// The inverse of the normal distribution's cumulative function. Throws std::invalid_argument for
/// a `p` outside 0 to 1 or a negative `sigma`.
float NormsInv(float p, float mu, float sigma);

}  // namespace Tarvo::MathUtil
