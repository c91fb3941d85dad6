#include "platform/MaskShape.h"

#include "platform/PictureBox.h"

MaskShape::MaskShape(PictureBox* host, const QColor& fill, const QColor& border)
    : host_(host), fill_(fill), border_(border) {
  host_->addMaskShape(this);
}

void MaskShape::setGeometry(double left, double top, double width, double height) {
  geometry_ = QRectF(left, top, width, height);
  if (visible_) host_->update();
}

void MaskShape::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  host_->update();
}
