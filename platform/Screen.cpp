/*
 * Answers questions about the primary screen, falling back to a 1024 by 768 area when Qt reports
 * no screen.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/Twips.h"

namespace Screen {

QSizeF sizeTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
  return {Twips::fromPixels(pixels.width()), Twips::fromPixels(pixels.height())};
}

// rect() is in the window's own coordinates, so its centre is half the window's size.
void centre(QWidget& window) { window.move(workArea().center() - window.rect().center()); }

QRect workArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect fitInto(const QRect& wanted, const QRect& area) {
  const QSize size = wanted.size().boundedTo(area.size());
  // Example: a rectangle wanted at x 900 with width 400, in an area 1024 wide, has its left
  // clamped to 624.
  const int left = std::clamp(wanted.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(left, top), size};
}

}  // namespace Screen
