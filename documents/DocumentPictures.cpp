/*
 * Draws three pictures with QPainter into QImages of the requested size, so the caller decides
 * their pixel size. The portrait fills a background, paints the arch's sky gradient and outline,
 * then clips to the arch so the figure cannot spill past it. The parchment sets each pixel from a
 * sum of sine waves whose periods divide the tile evenly. The save button is painted on a
 * transparent image so its corners stay see-through. The helpers in the anonymous namespace are
 * used only here.
 */
#include "documents/DocumentPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// An opaque image of one colour. RGB32 has no alpha channel, so the portrait and the parchment
// built on it are fully opaque.
QImage blank(const QSize& size, const QColor& fill) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// An arch: straight sides topped by a half circle, inside rect.
QPainterPath archPath(const QRectF& rect) {
  // The half circle's radius is half the rect's width, so the straight sides end that far below
  // the top. For example, a rect 84 wide has a radius of 42, and its sides end 42 below the top.
  const double radius = rect.width() / 2;
  QPainterPath path(rect.bottomLeft());
  path.lineTo(rect.left(), rect.top() + radius);
  // The arc's bounding square is the rect's width on each side. It starts at 180° (the left point)
  // and sweeps -180°, passing over the top to the right point, which gives the upper half circle.
  path.arcTo(QRectF(rect.left(), rect.top(), rect.width(), 2 * radius), 180, -180);
  path.lineTo(rect.bottomRight());
  path.closeSubpath();
  return path;
}

void drawSky(QPainter& painter, const QRectF& arch) {
  QLinearGradient sky(arch.topLeft(), arch.bottomLeft());
  sky.setColorAt(0, QColor(0xFF, 0xF4, 0xD8));
  sky.setColorAt(1, QColor(0xD8, 0xE4, 0xF4));
  painter.fillPath(archPath(arch), sky);
  painter.setPen(QPen(QColor(0xB8, 0x9A, 0x5C), 3));
  // The fill comes first and the 3-pixel pen is stroked over it, so the outline covers the sky's
  // edge. This pen stays set on the painter until drawFigure replaces it.
  painter.drawPath(archPath(arch));
}

void drawFigure(QPainter& painter, const QRectF& arch) {
  // Every measure scales with the arch's width w, so the figure keeps its proportions at any size.
  // For w = 84, the head sits 35.28 below the arch's top, r is 11.76 and the halo's radius is
  // about 24.7.
  const double w = arch.width();
  const QPointF head(arch.center().x(), arch.top() + 0.42 * w);
  const double r = 0.14 * w;
  QRadialGradient halo(head, 2.1 * r);
  // Before the first stop the gradient keeps that stop's colour. The halo is therefore solid out
  // to half its radius, then fades to fully transparent at its edge.
  halo.setColorAt(0.5, QColor(0xFF, 0xE2, 0x8A));
  halo.setColorAt(1, QColor(0xFF, 0xE2, 0x8A, 0));
  // NoPen stays in force for the mantle, veil, face and hands too, so none of them gets the
  // 3-pixel outline left over from drawSky.
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(head, 2.1 * r, 2.1 * r);

  // The mantle starts 1.35 r above the head's centre and curves down the left side to 0.42 w left
  // of centre at the arch's bottom. It then runs along the bottom and mirrors the curve back up
  // the right side. Because the head's x is the arch's centre, the shape is symmetric.
  QPainterPath mantle(QPointF(head.x(), head.y() - 1.35 * r));
  mantle.cubicTo(head.x() - 2.2 * r, head.y() - r, head.x() - 3.2 * r, arch.bottom() - 0.3 * w,
                 arch.center().x() - 0.42 * w, arch.bottom());
  mantle.lineTo(arch.center().x() + 0.42 * w, arch.bottom());
  mantle.cubicTo(head.x() + 3.2 * r, arch.bottom() - 0.3 * w, head.x() + 2.2 * r, head.y() - r,
                 head.x(), head.y() - 1.35 * r);
  QLinearGradient blue(arch.topLeft(), arch.bottomRight());
  blue.setColorAt(0, QColor(0x7E, 0x9C, 0xC8));
  blue.setColorAt(1, QColor(0x4A, 0x64, 0x96));
  painter.setBrush(blue);
  painter.drawPath(mantle);

  // The layers are painted back to front (halo, mantle, veil edge, face, hands), each covering
  // part of the one before.
  painter.setBrush(QColor(0xF4, 0xF0, 0xE8));  // the veil's edge around the face
  painter.drawEllipse(head, 1.3 * r, 1.45 * r);
  painter.setBrush(QColor(0xF6, 0xE2, 0xD0));
  painter.drawEllipse(head, r, 1.15 * r);
  painter.setBrush(QColor(0xF2, 0xEE, 0xE6));  // the hands, joined
  painter.drawEllipse(QPointF(head.x(), head.y() + 3.3 * r), 0.45 * r, 0.8 * r);
}

// Mottling built from whole periods across the tile, so copies fit edge to edge.
double mottle(double x, double y, const QSize& size) {
  // u and v each run one full turn across the tile's width and height. Every term uses whole
  // multiples of u and v, so the value at x = width equals the value at x = 0, and likewise for y.
  // The weights 1, 0.6, 0.4 and 0.3 bound the result to ±2.3.
  const double u = 2 * std::numbers::pi * x / size.width();
  const double v = 2 * std::numbers::pi * y / size.height();
  return std::sin(u) * std::cos(2 * v) + 0.6 * std::sin(3 * u + v) + 0.4 * std::cos(5 * u - 2 * v) +
         0.3 * std::sin(7 * v + 2 * u);
}

}  // namespace

namespace DocumentPictures {

QImage portrait(const QSize& size) {
  QImage image = blank(size, QColor(0xF7, 0xEF, 0xE0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The margin is taken from the width for all four sides. A 100 × 120 image gives a margin of 8
  // and an 84 × 104 arch.
  const double margin = 0.08 * size.width();
  const QRectF arch(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
  drawSky(painter, arch);
  // The clip is set after drawSky, so the arch's outline is stroked unclipped while everything in
  // drawFigure is kept inside the arch.
  painter.setClipPath(archPath(arch));
  drawFigure(painter, arch);
  return image;
}

QImage parchment(const QSize& size) {
  QImage image = blank(size, Qt::white);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // All three channels move by the same shade around the base colour 250, 244, 228, so the
      // tile stays the same pale tint and only its lightness varies.
      const double shade = 4 * mottle(x, y, size);
      image.setPixelColor(x, y, QColor::fromRgbF((250 + shade) / 255, (244 + shade) / 255, (228 + shade) / 255));
    }
  }
  return image;
}

QImage saveButton(const QSize& size) {
  // A premultiplied ARGB image cleared to transparent, so the pixels outside the rounded body stay
  // see-through behind the button.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 1.5-pixel inset keeps the 1-pixel pen's antialiased edge inside the image.
  const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(QPen(QColor(0x2E, 0x3A, 0x5C), 1));
  painter.setBrush(QColor(0x4A, 0x64, 0x96));
  painter.drawRoundedRect(body, 1.5, 1.5);
  const double w = body.width();
  const double h = body.height();
  painter.setBrush(QColor(0xF4, 0xF4, 0xF8));  // label
  // The label starts halfway down and spans the middle 64 % of the width (0.18 + 0.64 + 0.18). The
  // shutter, drawn after it, is the centred top half of the width and 34 % of the height.
  painter.drawRect(QRectF(body.left() + 0.18 * w, body.top() + 0.5 * h, 0.64 * w, 0.45 * h));
  painter.setBrush(QColor(0xC8, 0xD0, 0xE0));  // shutter
  painter.drawRect(QRectF(body.left() + 0.25 * w, body.top(), 0.5 * w, 0.34 * h));
  return image;
}

}  // namespace DocumentPictures
