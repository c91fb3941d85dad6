#pragma once
class QWidget;
class QPointF;
class QRectF;

// Positions and sizes in twips (1/1440 inch), converted with the screen's
// logical resolution (15 twips per pixel at 96 DPI). A widget remembers the
// twips it was given, so reading back a value gives exactly what was set
// while the widget still sits on the matching pixel.
namespace Twips {
double perPixel();
int toPixels(double twips);
// The whole pixels that hold at least the given twips.
int pixelsHolding(double twips);
double fromPixels(double pixels);
QPointF pointFromPixels(const QPointF& pixels);

double Left(const QWidget* widget);
double Top(const QWidget* widget);
double Width(const QWidget* widget);
double Height(const QWidget* widget);
// The setters refuse a negative size or a value no pixel can hold: they
// change nothing and return false.
bool setLeft(QWidget* widget, double twips);
bool setTop(QWidget* widget, double twips);
bool setWidth(QWidget* widget, double twips);
bool setHeight(QWidget* widget, double twips);
bool place(QWidget* widget, double left, double top, double width, double height);
bool resize(QWidget* widget, double width, double height);
}  // namespace Twips
