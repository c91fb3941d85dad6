/*
 * Paints a checkable tool button itself: a flat fill whose colour changes when ticked, a thin
 * border only while ticked, and the icon centred at its natural size, drawn greyed when disabled.
 */
#include "platform/FlatCheckBox.h"

#include <QPainter>

#include "platform/Shade.h"

namespace {
const QColor kBack = colorFromBgr(0xEAEAF4);
const QColor kTicked = colorFromBgr(0xEED2C1);
const QColor kTickedBorder(0x8c, 0x6e, 0x6e);
}  // namespace

FlatCheckBox::FlatCheckBox(QWidget* parent) : QToolButton(parent) { setCheckable(true); }

void FlatCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), isChecked() ? kTicked : kBack);
  if (isChecked()) {
    painter.setPen(kTickedBorder);
    // Shrinking the rectangle by one pixel keeps the outline's right and bottom edges inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // actualSize caps the icon at the button's size, so a 16×16 icon on a 24×24 button is drawn at
  // 4,4.
  const QSize size = icon().actualSize(this->size());
  const QRect place(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  icon().paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
