#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "platform/MaskShape.h"
#include "platform/Twips.h"

namespace {

QPointF pixelsOf(double xTwips, double yTwips) {
  return {xTwips / Twips::perPixel(), yTwips / Twips::perPixel()};
}

// Drawing surfaces use the screen's resolution, so a point size measures the
// same on the surface as on screen.
void matchScreenResolution(QImage& image) {
  const int dotsPerMeter = static_cast<int>(1440.0 / Twips::perPixel() / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  font_ = QFont(QStringLiteral("Arial"));
  font_.setPointSizeF(8.25);
  fontChanged();
}

void PictureBox::setBackColor(const QColor& color) {
  // As with any picture box, a new back colour clears the drawing.
  backColor_ = color;
  const double x = CurrentX;
  const double y = CurrentY;
  Cls();
  CurrentX = x;
  CurrentY = y;
}

void PictureBox::setBorder(bool singleLine) {
  if (border_ == singleLine) return;
  border_ = singleLine;
  update();
}

void PictureBox::setFontName(const QString& family) {
  font_.setFamily(family);
  fontChanged();
}

void PictureBox::setFontSize(double points) {
  if (points <= 0 || font_.pointSizeF() == points) return;
  font_.setPointSizeF(points);
  fontChanged();
}

void PictureBox::setFontBold(bool bold) {
  if (font_.bold() == bold) return;
  font_.setBold(bold);
  fontChanged();
}

void PictureBox::setFontItalic(bool italic) {
  if (font_.italic() == italic) return;
  font_.setItalic(italic);
  fontChanged();
}

void PictureBox::fontChanged() {
  ensureSurfaceSize();
  const QFontMetricsF metrics(font_, &surface_);
  ascentPixels_ = metrics.ascent();
  lineHeightTwips_ = Twips::fromPixels(metrics.height());
}

void PictureBox::ensureSurfaceSize() {
  const QSize wanted = size().expandedTo(QSize(1, 1));
  if (!surface_.isNull() && surface_.width() >= wanted.width() && surface_.height() >= wanted.height()) return;
  QImage grown(wanted.expandedTo(surface_.size()), QImage::Format_RGB32);
  matchScreenResolution(grown);
  grown.fill(backColor_);
  if (!surface_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, surface_);
  }
  surface_ = grown;
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  ensureSurfaceSize();
  QPainter painter(&surface_);
  painter.drawImage(0, 0, picture_);
  update();
}

void PictureBox::dropPicture() { picture_ = QImage(); }

void PictureBox::autoSizeToPicture() {
  if (!picture_.isNull()) resize(picture_.size());
}

void PictureBox::Cls() {
  ensureSurfaceSize();
  surface_.fill(backColor_);
  if (!picture_.isNull()) {
    QPainter painter(&surface_);
    painter.drawImage(0, 0, picture_);
  }
  CurrentX = 0;
  CurrentY = 0;
  update();
}

void PictureBox::Print(const QString& text, LineEnd end) {
  if (!text.isEmpty()) {
    QPainter painter(&surface_);
    painter.setFont(font_);
    painter.setPen(ForeColor);
    const QPointF at = pixelsOf(CurrentX, CurrentY);
    painter.drawText(QPointF(at.x(), at.y() + ascentPixels_), text);
  }
  if (end == LineEnd::NewLine) {
    CurrentX = 0;
    CurrentY += lineHeightTwips_;
  } else {
    CurrentX += TextWidth(text);
  }
  update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  QPainter painter(&surface_);
  painter.setPen(QPen(color, DrawWidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(pixelsOf(x1, y1), pixelsOf(x2, y2));
  CurrentX = x2;
  CurrentY = y2;
  update();
}

void PictureBox::PaintPicture(const QImage& source, double x, double y, double width, double height) {
  if (source.isNull()) return;
  const QImage drawn = width < 0 ? source.mirrored(true, false) : source;
  const double left = width < 0 ? x + width : x;
  const QRectF target(pixelsOf(left, y), QSizeF(std::abs(width), height) / Twips::perPixel());
  QPainter painter(&surface_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, drawn);
  update();
}

void PictureBox::PaintPicture(const QImage& source, double x, double y) {
  PaintPicture(source, x, y, Twips::fromPixels(source.width()), Twips::fromPixels(source.height()));
}

double PictureBox::TextWidth(const QString& text) const {
  return Twips::fromPixels(QFontMetricsF(font_, &surface_).horizontalAdvance(text));
}

double PictureBox::TextHeight() const { return lineHeightTwips_; }

QColor PictureBox::Point(double x, double y) const {
  const QPoint at = pixelsOf(x, y).toPoint();
  return surface_.valid(at) ? surface_.pixelColor(at) : QColor();
}

bool PictureBox::saveBitmap(const QString& path) const {
  return surface_.copy(0, 0, width(), height()).save(path, "BMP");
}

void PictureBox::addMaskShape(MaskShape* shape) { maskShapes_.push_back(shape); }

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), surface_, event->rect());
  for (const MaskShape* shape : maskShapes_) {
    if (!shape->isVisible()) continue;
    const QRectF g = shape->geometry();
    const QRectF pixels(pixelsOf(g.left(), g.top()), g.size() / Twips::perPixel());
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.fillRect(pixels, shape->fill());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(shape->border());
    painter.drawRect(pixels.adjusted(0, 0, -1, -1));
  }
  if (border_) {
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ensureSurfaceSize();
  emit resized();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = true;
  emit mouseDown(event->button(), Twips::pointFromPixels(event->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMove(event->buttons(), Twips::pointFromPixels(event->position()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseUp(event->button(), Twips::pointFromPixels(event->position()));
  const bool click = pressedInside_ && rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (click) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  pressedInside_ = true;
  emit doubleClicked();
  emit mouseDown(event->button(), Twips::pointFromPixels(event->position()));
}
