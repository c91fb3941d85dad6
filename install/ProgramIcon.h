#pragma once
#include <QIcon>

class QImage;
class QPainter;

// The program's icon: the splash picture's cross above an open book, on a
// rounded tile. Drawn in code, so that the windows, the menu entry's picture
// and its scalable copy are one picture.
namespace ProgramIcon {
// Paints the icon into the square (0, 0, size, size) of any paint device.
void paint(QPainter& p, double size);
QImage image(int sizePixels);
// The icon at the sizes task bars and window lists ask for.
QIcon icon();
}  // namespace ProgramIcon
