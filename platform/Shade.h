#pragma once
#include <QColor>

// The colour rule of every painted gradient and of the text colours:
// red = v, green = blue = k x v, each rounded half to even and capped at 255.
QColor Shade(double v, double k);

// Rounds to the nearest integer, halves to the even neighbour.
long long roundHalfEven(double value);

// A colour written &H00BBGGRR.
constexpr QColor colorFromBgr(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}
