/*
 * Computes the shaded colours, rounding each channel half to even.
 */
#include "platform/Shade.h"

#include <algorithm>
#include <cmath>

// remainder() picks the even neighbour on a tie: 2.5 gives 2, and 3.5 gives 4.
long long roundHalfEven(double value) { return std::llround(value - std::remainder(value, 1.0)); }

QColor Shade(double v, double k) {
  const auto channel = [](double x) { return static_cast<int>(std::clamp<long long>(roundHalfEven(x), 0, 255)); };
  const int red = channel(v);
  const int other = channel(k * v);
  return QColor(red, other, other);
}
