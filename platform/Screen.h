#pragma once
#include <QRect>
#include <QSizeF>

class QWidget;

// The primary screen, as the windows need it.
namespace Screen {
// The whole screen's size in twips.
QSizeF sizeTwips();
// Moves a window to the middle of the screen's work area.
void centre(QWidget& window);
// The part of the screen windows may take (without panels and docks), in pixels.
QRect workArea();
// The rectangle moved and, if need be, shrunk so that it lies wholly in the area.
QRect fitInto(const QRect& wanted, const QRect& area);
}  // namespace Screen
