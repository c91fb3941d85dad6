#include "keyboard/MenuPlace.h"

#include <QCursor>
#include <QWidget>

#include "keyboard/FocusFrame.h"

// A mouse press ends the keyboard's use: a button that has the keyboard
// while it is in use was pressed by the keys (or by assistive technology
// acting for them).
QPoint menuPlace(const QWidget& button) {
  if (FocusFrame::keyboardInUse() && button.hasFocus()) return button.mapToGlobal(QPoint(0, button.height()));
  return QCursor::pos();
}
