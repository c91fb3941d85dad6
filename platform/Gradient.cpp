/*
 * Works out one line for each twip from `from` to `to`, drops the lines that a later line in the
 * same pixel row would paint over, and hands the rest to the picture box as one drawing, together
 * with how many lines it holds.
 */
#include "platform/Gradient.h"

#include <QPainter>
#include <cmath>
#include <vector>

#include "platform/PictureBox.h"
#include "platform/Shade.h"
#include "platform/Twips.h"

double paintGradient(PictureBox& surface, const Gradient& g) {
  const double direction = g.to >= g.from ? 1 : -1;
  // Both ends count, so going from 0 to 30 twips gives floor(30) + 1 = 31 lines.
  const int lineCount = static_cast<int>(std::floor(std::abs(g.to - g.from))) + 1;
  const double spanFrom = g.spanFrom / Twips::perPixel();
  const double spanTo = g.spanTo / Twips::perPixel();
  struct Row {
    int pixel;
    QColor colour;
  };
  std::vector<Row> rows;
  double v = g.vStart;
  for (int i = 0; i < lineCount; ++i) {
    // The counter advances for every line, kept or dropped, so the shades and the returned value
    // do not depend on the pixel size.
    v += g.step;
    const double at = g.from + direction * i;
    const int pixel = Twips::toPixels(at);
    // Lines that share a pixel row cover each other: only the last one shows.
    if (i + 1 < lineCount && Twips::toPixels(at + direction) == pixel) continue;
    rows.push_back({pixel, Shade(v, 0.65)});
  }
  const int calls = static_cast<int>(rows.size());
  // The drawing owns its rows and its own copies of the span and orientation, so it does not
  // depend on this function's locals; the span is already converted to pixels.
  surface.drawOnSurface([rows = std::move(rows), lines = g.lines, spanFrom, spanTo](QPainter& painter) {
    for (const Row& row : rows) {
      painter.setPen(row.colour);
      if (lines == Qt::Horizontal)
        painter.drawLine(QPointF(spanFrom, row.pixel), QPointF(spanTo, row.pixel));
      else
        painter.drawLine(QPointF(row.pixel, spanFrom), QPointF(row.pixel, spanTo));
    }
  }, calls);
  // The returned value is vStart plus lineCount times step.
  return v;
}
