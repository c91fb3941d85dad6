/*
 * Each setter changes roles on a copy of the widget's palette and installs the copy.
 */
#include "platform/Palette.h"

#include <QWidget>

void setBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  // Without auto-fill the Window colour is not painted behind the widget.
  widget.setAutoFillBackground(true);
}

void setBoxColours(QWidget& box, const QColor& back, const QColor& text) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::Text, text);
  box.setPalette(palette);
}

void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}
