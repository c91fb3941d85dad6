#pragma once
#include <QPoint>

class QWidget;

// Where a menu that a button opens shows: at the pointer when the pointer
// pressed the button, under the button when the keys did (the pointer is
// then anywhere). The place is known before the menu shows, since a menu
// cannot move once shown on every platform (Wayland).
namespace MenuPlace {
QPoint forButton(const QWidget& button);
}
