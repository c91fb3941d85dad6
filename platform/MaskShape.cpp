/*
 * Registers with its host on construction and keeps its rectangle in twips, converting to host
 * pixels only to repaint and paint.
 */
#include "platform/MaskShape.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"

MaskShape::MaskShape(PictureBox* host, const QColor& fill, const QColor& border)
    : host_(host), fill_(fill), border_(border) {
  host_->addMaskShape(this);
}

QRectF MaskShape::pixels() const {
  const double perPixel = Twips::perPixel();
  return {geometry_.topLeft() / perPixel, geometry_.size() / perPixel};
}

void MaskShape::repaintHost(const QRectF& pixels) const {
  // One pixel of margin: the border is drawn on the rectangle's edge pixels.
  host_->update(pixels.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void MaskShape::setGeometry(double left, double top, double width, double height) {
  const QRectF next(left, top, width, height);
  if (next == geometry_) return;
  // The old place is taken before the change, so both the pixels it leaves and those it newly
  // covers repaint.
  const QRectF before = pixels();
  geometry_ = next;
  if (!visible_) return;
  repaintHost(before);
  repaintHost(pixels());
}

void MaskShape::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // Showing and hiding both repaint the same area.
  repaintHost(pixels());
}
