#pragma once

/// Sines from a table in steps of 0.01 degrees, cut to six decimals. An angle that is not finite
/// gives a result that is not a number.
namespace Tarvo::SinLookup {

float Sin(float deg);
float Cos(float deg);

/// Infinite from 90 up to 90.01 degrees, and half a turn further.
float Tan(float deg);

float SinWithRadian(float radian);
float CosWithRadian(float radian);
float TanWithRadian(float radian);

}  // namespace Tarvo::SinLookup
