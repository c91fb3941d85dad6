#pragma once
#include <QSizeF>

class QWidget;

// The primary screen, as the windows need it.
namespace Screen {
// The whole screen's size in twips.
QSizeF sizeTwips();
// Moves a window to the middle of the screen's work area.
void centre(QWidget& window);
}  // namespace Screen
