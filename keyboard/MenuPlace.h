#pragma once
#include <QPoint>

class QWidget;

// Where a menu a button opens goes: under the button when the keys pressed
// it, at the pointer when the mouse did. The menu opens there at once, never
// moved once shown: a Wayland compositor places a pop-up only as it opens.
QPoint menuPlace(const QWidget& button);
