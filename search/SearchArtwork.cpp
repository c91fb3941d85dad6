/*
 * Paints the search pictures at any requested size into a transparent premultiplied ARGB image
 * with antialiasing. picture chooses one painter by enum value and hands it the image's full
 * rectangle. Each painter sizes its shapes as fractions of that rectangle, with minimum pen widths
 * so small pictures keep visible strokes, and all of them share the four colors defined here.
 */
#include "search/SearchArtwork.h"

#include <QPainter>
#include <algorithm>

namespace {

const QColor kInk(0x3c, 0x27, 0x27);
const QColor kWine(0x64, 0x41, 0x41);
const QColor kPaper(0xfb, 0xf6, 0xea);
const QColor kRed(0xb4, 0x28, 0x28);

void drawMagnifier(QPainter& p, const QRectF& r) {
  // The lens takes 62% of the shorter side in the top-left corner: for 18 by 18 pixels d is about
  // 11.2. The handle runs from the lens's lower right to the picture's corner.
  const double d = std::min(r.width(), r.height()) * 0.62;
  const QRectF lens(r.left() + 1, r.top() + 1, d, d);
  p.setPen(QPen(kWine, std::max(1.5, d / 7), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(lens.center() + QPointF(d * 0.36, d * 0.36), r.bottomRight() - QPointF(1.5, 1.5));
  p.setPen(QPen(kInk, std::max(1.2, d / 9)));
  p.setBrush(kPaper);
  p.drawEllipse(lens);
}

void drawDelete(QPainter& p, const QRectF& r) {
  // The cross is inset 22% on each side, so its arms span the middle 56% of the picture.
  const QRectF cross = r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22);
  p.setPen(QPen(kRed, std::max(1.5, r.width() / 8), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(cross.topLeft(), cross.bottomRight());
  p.drawLine(cross.topRight(), cross.bottomLeft());
}

// A page with a pointer on it: "take me to this place in the text".
void drawLocate(QPainter& p, const QRectF& r) {
  // The page is inset 15% across and 8% down.
  const QRectF page = r.adjusted(r.width() * 0.15, r.height() * 0.08, -r.width() * 0.15, -r.height() * 0.08);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(page);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  const double y = page.center().y();
  const double h = page.height() * 0.32;
  // A red triangle on the page's left half, pointing right at its middle.
  p.drawPolygon(QPolygonF() << QPointF(page.left() + 2, y - h / 2) << QPointF(page.center().x() + 1, y)
                            << QPointF(page.left() + 2, y + h / 2));
  p.setPen(QPen(kWine, 1));
  // Text lines on the right half at 20%, 40% and further steps of the page's height, stopping a
  // pixel short of its bottom.
  for (double line = page.top() + page.height() * 0.2; line < page.bottom() - 1; line += page.height() * 0.2)
    p.drawLine(QPointF(page.center().x() + 2, line), QPointF(page.right() - 2, line));
}

void drawSideArrow(QPainter& p, const QRectF& r, bool left) {
  // The arrow fills the middle half across and 70% down, its point at the chosen side's middle.
  const QRectF inner = r.adjusted(r.width() * 0.25, r.height() * 0.15, -r.width() * 0.25, -r.height() * 0.15);
  QPolygonF arrow;
  if (left)
    arrow << QPointF(inner.left(), inner.center().y()) << inner.topRight() << inner.bottomRight();
  else
    arrow << inner.topLeft() << QPointF(inner.right(), inner.center().y()) << inner.bottomLeft();
  p.setPen(Qt::NoPen);
  p.setBrush(kWine);
  p.drawPolygon(arrow);
}

}  // namespace

namespace SearchArtwork {

QImage picture(Picture which, int widthPixels, int heightPixels) {
  // Sizes below 1 are raised to 1, so a painter never gets an empty image.
  QImage image(std::max(widthPixels, 1), std::max(heightPixels, 1), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, image.width(), image.height());
  switch (which) {
    case Picture::Magnifier: drawMagnifier(p, r); break;
    case Picture::Delete: drawDelete(p, r); break;
    case Picture::Locate: drawLocate(p, r); break;
    case Picture::ArrowLeft: drawSideArrow(p, r, true); break;
    case Picture::ArrowRight: drawSideArrow(p, r, false); break;
  }
  return image;
}

}  // namespace SearchArtwork
