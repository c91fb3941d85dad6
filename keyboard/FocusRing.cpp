#include "keyboard/FocusRing.h"

#include <QRegion>

namespace {
// Dark blue, the colour readers know a focus by; it stands out against the
// pale rose of the page and panels and the blue of a chosen menu row.
const QColor kRingColour(0x1f, 0x4f, 0xa8);
}  // namespace

FocusRing::FocusRing(QWidget* parent) : QFocusFrame(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kRingColour);
  setPalette(colours);
}

void FocusRing::surround(const QRect& outer, const QRect& inner, const QWidget& control) {
  setGeometry(outer);
  setMask(QRegion(rect()).subtracted(QRegion(inner.translated(-outer.topLeft()))));
  stackAbove(control);
  show();
}

// Siblings are listed from the bottom up: the ring goes under the first
// one above the control.
void FocusRing::stackAbove(const QWidget& control) {
  const QObjectList& siblings = parentWidget()->children();
  for (qsizetype at = siblings.indexOf(&control) + 1; at < siblings.size(); ++at) {
    auto* above = qobject_cast<QWidget*>(siblings[at]);
    if (above && above != this) {
      stackUnder(above);
      return;
    }
  }
  raise();
}
