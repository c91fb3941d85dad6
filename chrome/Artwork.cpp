/*
 * Paints the program's pictures from code alone: icons chosen by Artwork::Icon, a splash picture,
 * a title band, a watermark and a side picture. Small helpers draw an open book, a triangle arrow,
 * a ruled page and a shaded scroll piece, and drawIconShape combines them for each icon, telling
 * related icons apart by colour or an added mark. Each public function makes a new image of the
 * asked size, paints it antialiased and returns it.
 */
#include "chrome/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor kInk(0x3c, 0x27, 0x27);
const QColor kWine(0x64, 0x41, 0x41);
const QColor kGold(0xc8, 0x9b, 0x3c);
const QColor kPaper(0xfb, 0xf6, 0xea);

// A width or height below 1 becomes 1, so a zero size still gives a one-pixel image rather than a
// null one; the transparent fill lets icons show whatever lies behind them.
QImage blank(int w, int h) {
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// An open book seen from above, the shape behind several pictures.
void drawOpenBook(QPainter& p, const QRectF& r, const QColor& cover, const QColor& page) {
  const double mid = r.center().x();
  // The outline is a sixteenth of the book's width, but never thinner than one pixel.
  p.setPen(QPen(cover, std::max(1.0, r.width() / 16)));
  p.setBrush(page);
  // The left page is one closed path: from the spine at mid, curving out to the top-left, down the
  // left edge, and curving back to the spine at the bottom.
  QPainterPath left;
  left.moveTo(mid, r.top() + r.height() * 0.15);
  left.quadTo(r.left() + r.width() * 0.25, r.top(), r.left(), r.top() + r.height() * 0.1);
  left.lineTo(r.left(), r.bottom() - r.height() * 0.1);
  left.quadTo(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.2, mid, r.bottom());
  left.closeSubpath();
  p.drawPath(left);
  // The right page mirrors the left about the spine: x becomes 2*mid - x, so with mid 10 a point
  // at x 2 lands at 18.
  p.drawPath(QTransform().translate(2 * mid, 0).scale(-1, 1).map(left));
}

void drawArrow(QPainter& p, const QRectF& r, bool up, const QColor& color) {
  QPolygonF tri;
  if (up)
    tri << QPointF(r.center().x(), r.top()) << r.bottomRight() << r.bottomLeft();
  else
    tri << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(tri);
}

void drawPage(QPainter& p, const QRectF& r, const QColor& fold) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.setPen(QPen(fold, 1));
  // Rules start at 30% of the height and repeat every 20%, stopping a pixel short of the bottom: a
  // page 20 high from top 0 gets rules at 6, 10, 14 and 18.
  for (double y = r.top() + r.height() * 0.3; y < r.bottom() - 1; y += r.height() * 0.2)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void drawScrollPiece(QPainter& p, const QRectF& r, Artwork::Icon which) {
  QLinearGradient shade(r.topLeft(), r.topRight());
  shade.setColorAt(0, QColor(0xf4, 0xea, 0xea));
  shade.setColorAt(1, QColor(0xc6, 0xa8, 0xa8));
  p.setPen(QPen(QColor(0x8c, 0x6e, 0x6e), 1));
  p.setBrush(shade);
  // The half-pixel inset keeps the one-pixel rounded border inside r.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // The mark sits in the middle of the piece: for 150 by 96 it spans x 42 to 108 and y 30.72 to
  // 65.28.
  const QRectF inner = r.adjusted(r.width() * 0.28, r.height() * 0.32, -r.width() * 0.28, -r.height() * 0.32);
  if (which == Artwork::Icon::Thumb) {
    p.setPen(QPen(kWine, 1));
    for (int i = -1; i <= 1; ++i)
      p.drawLine(QPointF(inner.left(), r.center().y() + i * 3), QPointF(inner.right(), r.center().y() + i * 3));
  } else {
    drawArrow(p, inner, which == Artwork::Icon::ArrowUp || which == Artwork::Icon::MoveUp, kWine);
  }
}

void drawIconShape(QPainter& p, const QRectF& r, Artwork::Icon which) {
  using Artwork::Icon;
  switch (which) {
    case Icon::Copy:
      // Two pages, each 65% of the box, overlap from the top-left and the bottom-right corners.
      drawPage(p, r.adjusted(0, 0, -r.width() * 0.35, -r.height() * 0.35), kWine);
      drawPage(p, r.adjusted(r.width() * 0.35, r.height() * 0.35, 0, 0), kWine);
      break;
    case Icon::SaveHtml:
    case Icon::SaveText:
    case Icon::Show:
    case Icon::Html:
      // HTML icons rule their page in blue, the others in wine; Show then adds a lens from just
      // above and left of the centre.
      drawPage(p, r.adjusted(r.width() * 0.15, 0, -r.width() * 0.15, 0),
               which == Icon::SaveHtml || which == Icon::Html ? QColor(0x3c, 0x64, 0xa0) : kWine);
      if (which == Icon::Show) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.center().x() - 1, r.center().y() - 1, r.width() * 0.4, r.width() * 0.4));
      }
      break;
    case Icon::Notes:
    case Icon::Quillbox:
      drawPage(p, r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.25, 0), kWine);
      // A stroke from the top-right corner down to just below the centre; gold marks Quillbox, ink
      // marks Notes.
      p.setPen(QPen(which == Icon::Quillbox ? kGold : kInk, 2));
      p.drawLine(QPointF(r.right(), r.top()), QPointF(r.center().x(), r.center().y() + 2));
      break;
    case Icon::Help:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x3c, 0x64, 0xa0));
      p.drawEllipse(r.adjusted(1, 1, -1, -1));
      p.setPen(Qt::white);
      p.setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
      p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
      break;
    case Icon::TextSize:
      p.setPen(kInk);
      p.setFont(QFont(QStringLiteral("Times New Roman"), -1, QFont::Bold));
      p.drawText(r, Qt::AlignCenter, QStringLiteral("Aa"));
      break;
    case Icon::Book:
    case Icon::Chapter:
      // The cover colour tells the two apart: wine for Book, gold for Chapter.
      drawOpenBook(p, r.adjusted(0, r.height() * 0.15, 0, -r.height() * 0.1), which == Icon::Book ? kWine : kGold,
                   kPaper);
      break;
    case Icon::Badge: {
      p.setPen(QPen(kWine, 1));
      p.setBrush(kPaper);
      p.drawEllipse(r.adjusted(1, 1, -1, -1));
      drawArrow(p, r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3), false, kWine);
      break;
    }
    case Icon::SubPanelArrow:
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawPolygon(QPolygonF() << r.topLeft() << QPointF(r.right(), r.center().y()) << r.bottomLeft());
      break;
    case Icon::CheckMark:
      p.setPen(QPen(kInk, 2));
      p.drawPolyline(QPolygonF() << QPointF(r.left() + 1, r.center().y()) << QPointF(r.center().x() - 1, r.bottom() - 1)
                                 << QPointF(r.right() - 1, r.top() + 1));
      break;
    case Icon::DropBooks:
    case Icon::DropChapters:
      // The book fills the top 60% and a down arrow fills the band beneath it.
      drawOpenBook(p, r.adjusted(0, 0, 0, -r.height() * 0.4), which == Icon::DropBooks ? kWine : kGold, kPaper);
      drawArrow(p, QRectF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.35, r.width() * 0.4, r.height() * 0.3),
                false, kInk);
      break;
    case Icon::ArrowUp:
    case Icon::ArrowDown:
    case Icon::Thumb:
    case Icon::MoveUp:
    case Icon::MoveDown:
      drawScrollPiece(p, r, which);
      break;
  }
}

}  // namespace

namespace Artwork {

QImage icon(Icon which, int w, int h) {
  QImage image = blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The box comes from the image itself, so it is the clamped size from blank() rather than the
  // size asked for.
  drawIconShape(p, QRectF(0, 0, image.width(), image.height()), which);
  return image;
}

QImage splashPicture(int w, int h) {
  // Opaque: the sky gradient covers every pixel, so no transparent fill is needed.
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0xfd, 0xf3, 0xd8));
  sky.setColorAt(1, QColor(0xb4, 0x7a, 0x5a));
  p.fillRect(image.rect(), sky);
  // The glow is centred at 30% of the height and fades to transparent at a radius of 60% of the
  // width.
  QRadialGradient glow(w / 2.0, h * 0.3, w * 0.6);
  glow.setColorAt(0, QColor(255, 250, 225, 230));
  glow.setColorAt(1, QColor(255, 250, 225, 0));
  p.fillRect(image.rect(), glow);
  // A slender cross above an open book.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8a, 0x4b, 0x3c));
  p.drawRect(QRectF(w * 0.47, h * 0.1, w * 0.06, h * 0.42));
  // The crossbar's height is taken from the width, so it is exactly as thick as the upright (both
  // w * 0.06).
  p.drawRect(QRectF(w * 0.36, h * 0.2, w * 0.28, w * 0.06));
  drawOpenBook(p, QRectF(w * 0.12, h * 0.58, w * 0.76, h * 0.28), QColor(0x64, 0x2d, 0x2d), kPaper);
  return image;
}

QImage titleBand(int w, int h) {
  QImage image = blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xc6, 0xa0, 0x9a), 1.2));
  const double y = h / 2.0;
  p.drawLine(QPointF(w * 0.02, y), QPointF(w * 0.2, y));
  p.drawLine(QPointF(w * 0.8, y), QPointF(w * 0.98, y));
  p.setBrush(QColor(0xc6, 0xa0, 0x9a));
  // Dots mark the inner ends of the two rules, at 20% and 80% of the width, leaving the middle
  // clear.
  for (double x : {w * 0.2, w * 0.8}) p.drawEllipse(QPointF(x, y), 2.5, 2.5);
  return image;
}

QImage watermark(int w, int h) {
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  // The same cross and book as the splash picture, drawn in tones only slightly darker than the
  // background.
  image.fill(QColor(0xf4, 0xea, 0xea));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xef, 0xe3, 0xe3));
  p.drawRect(QRectF(w * 0.46, h * 0.08, w * 0.08, h * 0.6));
  p.drawRect(QRectF(w * 0.3, h * 0.22, w * 0.4, h * 0.07));
  drawOpenBook(p, QRectF(w * 0.1, h * 0.66, w * 0.8, h * 0.26), QColor(0xec, 0xdd, 0xdd), QColor(0xf1, 0xe6, 0xe6));
  return image;
}

QImage sidePicture(int w, int h) {
  QImage image = blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawOpenBook(p, QRectF(w * 0.05, h * 0.2, w * 0.9, h * 0.6), QColor(0xe0, 0xc4, 0x8c), QColor(0xfd, 0xf8, 0xec));
  return image;
}

// Lets painting done elsewhere use the same book shape as these pictures.
void paintOpenBook(QPainter& p, const QRectF& r, const QColor& cover, const QColor& page) {
  drawOpenBook(p, r, cover, page);
}

}  // namespace Artwork
