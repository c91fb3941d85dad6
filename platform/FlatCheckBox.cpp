#include "platform/FlatCheckBox.h"

#include <QPainter>

FlatCheckBox::FlatCheckBox(QWidget* parent, const QColor& back, const QColor& ticked, const QColor& tickedBorder)
    : QToolButton(parent), back_(back), ticked_(ticked), tickedBorder_(tickedBorder) {
  setCheckable(true);
}

void FlatCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), isChecked() ? ticked_ : back_);
  if (isChecked()) {
    painter.setPen(tickedBorder_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QSize size = icon().actualSize(this->size());
  const QRect place(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  icon().paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
