/*
 * Paints a filled rectangle that lets mouse events pass to whatever lies beneath it.
 */
#include "platform/ShapeBox.h"

#include <QPainter>

ShapeBox::ShapeBox(QWidget* parent, const QColor& fill, const QColor& border)
    : QWidget(parent), fill_(fill), border_(border) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setFill(const QColor& fill) {
  fill_ = fill;
  update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  if (border_.isValid() && width() > 1 && height() > 1) {
    painter.setPen(border_);
    // The pen's outline covers one pixel past the rectangle, so the rectangle is shrunk by one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
