#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/BitmapFile.h"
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
  ensureSurfaceSize();
}

PictureBox::~PictureBox() = default;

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
  fontKey_.family = family;
  currentFont_ = -1;
}

void PictureBox::setFontSize(double points) {
  if (points <= 0 || fontKey_.points == points) return;
  fontKey_.points = points;
  currentFont_ = -1;
}

void PictureBox::setFontBold(bool bold) {
  if (fontKey_.bold == bold) return;
  fontKey_.bold = bold;
  currentFont_ = -1;
}

void PictureBox::setFontItalic(bool italic) {
  if (fontKey_.italic == italic) return;
  fontKey_.italic = italic;
  currentFont_ = -1;
}

const PictureBox::CachedFont& PictureBox::currentFont() const {
  if (currentFont_ >= 0) return fonts_[currentFont_];
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].key == fontKey_) {
      currentFont_ = static_cast<int>(i);
      return fonts_[i];
    }
  }
  QFont font(fontKey_.family);
  font.setPointSizeF(fontKey_.points);
  font.setBold(fontKey_.bold);
  font.setItalic(fontKey_.italic);
  // Printed text is Latin, drawn without kerning or ligatures like a plain
  // text-out; skipping the shaping pass saves a quarter of a page's drawing.
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Measured as drawn: on an image at the screen's resolution.
  QImage probe(1, 1, QImage::Format_RGB32);
  matchScreenResolution(probe);
  QFontMetricsF metrics(font, &probe);
  fonts_.push_back({fontKey_, font, metrics, metrics.ascent(), Twips::fromPixels(metrics.height())});
  currentFont_ = static_cast<int>(fonts_.size()) - 1;
  return fonts_.back();
}

QImage& PictureBox::surfaceForDrawing() {
  ensureSurfaceSize();
  return surface_;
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
  if (picture_.isNull()) return;
  resize(picture_.size());
  Cls();
}

const QImage* PictureBox::printedText(const QString& text, const CachedFont& font) {
  constexpr qsizetype kMostPrintedTexts = 1024;
  TextKey key{currentFont_, ForeColor.rgb(), text};
  const auto found = printed_.find(key);
  if (found == printed_.end()) {
    if (printed_.size() >= kMostPrintedTexts) printed_.clear();
    printed_.insert(std::move(key), QImage());
    return nullptr;
  }
  if (found->isNull()) {
    const QSize size(static_cast<int>(std::ceil(widthPixels(text))) + 2,
                     static_cast<int>(std::ceil(font.metrics.height())) + 1);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    matchScreenResolution(image);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font.font);
    painter.setPen(ForeColor);
    painter.drawText(QPointF(0, font.ascentPixels), text);
    *found = std::move(image);
  }
  return &*found;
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
  const CachedFont& font = currentFont();
  if (!text.isEmpty()) {
    QPainter painter(&surfaceForDrawing());
    const QPoint at = pixelsOf(CurrentX, CurrentY).toPoint();
    if (const QImage* printed = printedText(text, font)) {
      painter.drawImage(at, *printed);
    } else {
      painter.setFont(font.font);
      painter.setPen(ForeColor);
      painter.drawText(QPointF(at.x(), at.y() + font.ascentPixels), text);
    }
  }
  if (end == LineEnd::NewLine) {
    CurrentX = 0;
    CurrentY += font.lineHeightTwips;
  } else {
    CurrentX += TextWidth(text);
  }
  update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  QPainter painter(&surfaceForDrawing());
  const QPointF from = pixelsOf(x1, y1);
  const QPointF to = pixelsOf(x2, y2);
  if (from.y() == to.y() || from.x() == to.x()) {
    // Rules across the page: a filled band is far cheaper than a stroked line.
    const QRectF band = QRectF(from, to).normalized();
    const double half = DrawWidth / 2.0;
    painter.fillRect(from.y() == to.y() ? band.adjusted(0, -half, 0, half) : band.adjusted(-half, 0, half, 0), color);
  } else {
    painter.setPen(QPen(color, DrawWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
  }
  CurrentX = x2;
  CurrentY = y2;
  update();
}

void PictureBox::PaintPicture(const QImage& source, double x, double y, double width, double height) {
  if (source.isNull()) return;
  const QImage drawn = width < 0 ? source.mirrored(true, false) : source;
  const double left = width < 0 ? x + width : x;
  const QRectF target(pixelsOf(left, y), QSizeF(std::abs(width), height) / Twips::perPixel());
  QPainter painter(&surfaceForDrawing());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, drawn);
  update();
}

void PictureBox::PaintPicture(const QImage& source, double x, double y) {
  PaintPicture(source, x, y, Twips::fromPixels(source.width()), Twips::fromPixels(source.height()));
}

double PictureBox::widthPixels(const QString& text) const {
  constexpr qsizetype kMostWidths = 1024;
  const CachedFont& font = currentFont();
  const QPair<int, QString> key(currentFont_, text);
  if (const auto found = widths_.constFind(key); found != widths_.constEnd()) return *found;
  if (widths_.size() >= kMostWidths) widths_.clear();
  return *widths_.insert(key, font.metrics.horizontalAdvance(text));
}

double PictureBox::TextWidth(const QString& text) const { return Twips::fromPixels(widthPixels(text)); }

double PictureBox::TextHeight() const { return currentFont().lineHeightTwips; }

QColor PictureBox::Point(double x, double y) const {
  const QPoint at = pixelsOf(x, y).toPoint();
  return surface_.valid(at) ? surface_.pixelColor(at) : QColor();
}

QByteArray PictureBox::bitmap() const { return bitmapBytes(surface_.copy(0, 0, width(), height())); }

void PictureBox::addMaskShape(MaskShape* shape) { maskShapes_.emplace_back(shape); }

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), surface_, event->rect());
  for (const auto& shape : maskShapes_) {
    if (!shape->isVisible()) continue;
    const QRectF pixels = shape->pixels();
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
  if (secondPress_ == SecondPress::AlsoPress) emit mouseDown(event->button(), Twips::pointFromPixels(event->position()));
}
