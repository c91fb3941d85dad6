#include "install/ProgramIcon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include "chrome/Artwork.h"

namespace {

// The splash picture's colours: its warm sky, the cross and the book.
const QColor kSkyTop(0xfd, 0xf3, 0xd8);
const QColor kSkyBottom(0xb4, 0x7a, 0x5a);
const QColor kCross(0x8a, 0x4b, 0x3c);
const QColor kCover(0x64, 0x2d, 0x2d);
const QColor kPaper(0xfb, 0xf6, 0xea);

void paintTile(QPainter& p, double s) {
  const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
  QLinearGradient sky(0, tile.top(), 0, tile.bottom());
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  p.setPen(QPen(kCross, s / 64));
  p.setBrush(sky);
  p.drawRoundedRect(tile, s * 0.18, s * 0.18);
  // The glow above the cross fills the tile's own shape, so that none of it
  // shows outside the rounded corners.
  QRadialGradient glow(s / 2, s * 0.3, s * 0.45);
  glow.setColorAt(0, QColor(255, 250, 225, 200));
  glow.setColorAt(1, QColor(255, 250, 225, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawRoundedRect(tile, s * 0.18, s * 0.18);
}

}  // namespace

namespace ProgramIcon {

void paint(QPainter& p, double s) {
  p.setRenderHint(QPainter::Antialiasing);
  paintTile(p, s);
  p.setPen(Qt::NoPen);
  p.setBrush(kCross);
  p.drawRect(QRectF(s * 0.465, s * 0.13, s * 0.07, s * 0.40));
  p.drawRect(QRectF(s * 0.35, s * 0.23, s * 0.30, s * 0.07));
  Artwork::paintOpenBook(p, QRectF(s * 0.13, s * 0.53, s * 0.74, s * 0.31), kCover, kPaper);
}

QImage image(int sizePixels) {
  QImage picture(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  paint(p, sizePixels);
  return picture;
}

QIcon icon() {
  QIcon all;
  for (int size : {16, 32, 48, 64}) all.addPixmap(QPixmap::fromImage(image(size)));
  return all;
}

}  // namespace ProgramIcon
