/*
 * Converts between twips and pixels, and keeps each widget's position and size in twips in a
 * dynamic property, so values that fall between whole pixels survive being read back. The getters
 * go through storedTwips(), which keeps the stored value only where it still matches the widget's
 * pixel geometry. The setters build a rectangle in twips, and apply() checks it, stores it and
 * sets the rounded pixel geometry.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QRectF>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

constexpr const char* kTwipsProperty = "lumivarTwips";

// The widget's geometry in pixels as x, y, width, height.
QRectF pixelGeometry(const QWidget* widget) {
  const QRect g = widget->geometry();
  return QRectF(g.x(), g.y(), g.width(), g.height());
}

double component(const QRectF& r, int which) {
  switch (which) {
    case 0: return r.x();
    case 1: return r.y();
    case 2: return r.width();
    default: return r.height();
  }
}

void setComponent(QRectF& r, int which, double value) {
  switch (which) {
    case 0: r.moveLeft(value); break;
    case 1: r.moveTop(value); break;
    case 2: r.setWidth(value); break;
    default: r.setHeight(value); break;
  }
}

QRectF storedTwips(const QWidget* widget) {
  const QVariant stored = widget->property(kTwipsProperty);
  // With no property yet, every component is taken from the pixels in the loop below.
  QRectF twips = stored.isValid() ? stored.toRectF() : QRectF();
  const QRectF pixels = pixelGeometry(widget);
  // A value whose pixel no longer matches (moved by other means) is re-read.
  // A size the widget was made just large enough to hold (a minimum size
  // rounds up to whole pixels) still reads as that size.
  for (int which = 0; which < 4; ++which) {
    const double value = component(twips, which);
    const double shown = component(pixels, which);
    // At 15 twips a pixel, 110 twips round to 7 pixels but need 8 to hold, so a widget 8 pixels
    // wide still reads as 110.
    const bool matches = Twips::toPixels(value) == shown || (which >= 2 && Twips::pixelsHolding(value) == shown);
    if (!stored.isValid() || !matches) setComponent(twips, which, Twips::fromPixels(shown));
  }
  return twips;
}

double read(const QWidget* widget, int which) { return component(storedTwips(widget), which); }

// Widget coordinates must stay well inside what a pixel position can hold.
constexpr double kLimitPixels = 1 << 24;

bool apply(QWidget* widget, const QRectF& twips) {
  for (int which = 0; which < 4; ++which) {
    const double pixels = component(twips, which) / Twips::perPixel();
    // Every component is checked before anything changes, so a refused value leaves both the
    // widget and its property as they were.
    if (!std::isfinite(pixels) || std::abs(pixels) > kLimitPixels) return false;
  }
  if (twips.width() < 0 || twips.height() < 0) return false;
  // The property keeps the exact twips, while the geometry gets them rounded to the nearest pixel.
  widget->setProperty(kTwipsProperty, twips);
  widget->setGeometry(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()), Twips::toPixels(twips.width()),
                      Twips::toPixels(twips.height()));
  return true;
}

bool write(QWidget* widget, int which, double value) {
  QRectF twips = storedTwips(widget);
  setComponent(twips, which, value);
  return apply(widget, twips);
}

}  // namespace

namespace Twips {

double perPixel() {
  static const double value = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // There are 1440 twips in an inch, so 96 dots per inch gives 15; the value is measured once
    // and kept for the life of the process.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
  }();
  return value;
}

int toPixels(double twips) { return static_cast<int>(std::lround(twips / perPixel())); }

// The small tolerance keeps a quotient that is whole but for floating error, such as 7.0000000001,
// from rounding up to 8.
int pixelsHolding(double twips) { return static_cast<int>(std::ceil(twips / perPixel() - 1e-9)); }

double fromPixels(double pixels) { return pixels * perPixel(); }

QPointF pointFromPixels(const QPointF& pixels) { return pixels * perPixel(); }

double Left(const QWidget* widget) { return read(widget, 0); }
double Top(const QWidget* widget) { return read(widget, 1); }
double Width(const QWidget* widget) { return read(widget, 2); }
double Height(const QWidget* widget) { return read(widget, 3); }
bool setLeft(QWidget* widget, double twips) { return write(widget, 0, twips); }
bool setTop(QWidget* widget, double twips) { return write(widget, 1, twips); }
bool setWidth(QWidget* widget, double twips) { return write(widget, 2, twips); }
bool setHeight(QWidget* widget, double twips) { return write(widget, 3, twips); }

bool place(QWidget* widget, double left, double top, double width, double height) {
  return apply(widget, QRectF(left, top, width, height));
}

// The position components still come from the stored rectangle, refreshed where they are stale.
bool resize(QWidget* widget, double width, double height) {
  QRectF twips = storedTwips(widget);
  twips.setWidth(width);
  twips.setHeight(height);
  return apply(widget, twips);
}

}  // namespace Twips
