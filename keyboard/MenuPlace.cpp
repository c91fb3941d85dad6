/*
 * Places a button's menu at the pointer when the pointer lies inside the button, and otherwise at
 * the button's lower left corner.
 */
#include "keyboard/MenuPlace.h"

#include <QCursor>
#include <QWidget>

namespace MenuPlace {

QPoint forButton(const QWidget& button) {
  const QPoint pointer = QCursor::pos();
  if (button.rect().contains(button.mapFromGlobal(pointer))) return pointer;
  return button.mapToGlobal(QPoint(0, button.height()));
}

}  // namespace MenuPlace
