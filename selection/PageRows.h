#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

// The printed row under a y position of the page. Rows are bands of
// lineHeight from y = 0; a y exactly on a boundary belongs to the upper row.
// Bands are tried while their top does not pass lastBandTop; nothing is hit
// below the last one, above the page, or when there are no rows.
inline std::optional<int> hitRow(double y, int lineHeight, double lastBandTop) {
  if (lineHeight <= 0 || y < 0) return std::nullopt;
  const int row = std::max(0, static_cast<int>(std::ceil(y / lineHeight)) - 1);
  if (double(row) * lineHeight > lastBandTop) return std::nullopt;
  return row;
}
