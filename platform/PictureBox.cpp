/*
 * Keeps a picture box's drawing as stroke closures, each with the pixel area it may touch, and
 * replays them over the back colour in drawKept for each paint, pixel query and whole-surface
 * image. Every drawing call passes through addStroke, which fixes the drawing's extent and, once
 * the stroke count or the estimated drawing calls pass their limits, flattens all that was drawn
 * into band images under the later strokes. Print, Line and PaintPicture take twips and convert to
 * widget pixels as the stroke is recorded. Fonts and short text widths are cached for repeated
 * measuring; Cls empties strokes and bands and puts back only the picture.
 */
#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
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
  // Twips per inch over twips per pixel gives pixels per inch, then per metre, rounded: at 15
  // twips per pixel that is 96 per inch and 3780 per metre.
  const int dotsPerMeter = static_cast<int>(1440.0 / Twips::perPixel() / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

// Text is measured and shaped as drawn: at the screen's resolution.
const QImage& screenResolutionProbe() {
  // Built on first use and shared by every cached font's metrics.
  static const QImage probe = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    matchScreenResolution(image);
    return image;
  }();
  return probe;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // Each paint first fills its whole rectangle with the back colour, so the widget need not be
  // cleared; tracking reports moves with no button held too.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

PictureBox::~PictureBox() = default;

void PictureBox::setBackColor(const QColor& color) {
  // As with any picture box, a new back colour clears the drawing.
  backColor_ = color;
  // Cls zeroes the print position, so it is saved around the call.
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
  fontStyle_.family = family;
  // -1 makes the next currentFont look the style up again among the cached fonts.
  currentFont_ = -1;
}

void PictureBox::setFontSize(double points) {
  // Sizes of zero or less are ignored and the previous size stays.
  if (points <= 0 || fontStyle_.points == points) return;
  fontStyle_.points = points;
  currentFont_ = -1;
}

void PictureBox::setFontBold(bool bold) {
  if (fontStyle_.bold == bold) return;
  fontStyle_.bold = bold;
  currentFont_ = -1;
}

void PictureBox::setFontItalic(bool italic) {
  if (fontStyle_.italic == italic) return;
  fontStyle_.italic = italic;
  currentFont_ = -1;
}

void PictureBox::setFontStyle(const FontStyle& style) {
  if (fontStyle_ == style) return;
  fontStyle_ = style;
  currentFont_ = -1;
}

const PictureBox::CachedFont& PictureBox::currentFont() const {
  // The cache only grows, so an index once found stays valid.
  if (currentFont_ >= 0) return fonts_[currentFont_];
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].key == fontStyle_) {
      currentFont_ = static_cast<int>(i);
      return fonts_[i];
    }
  }
  QFont font(fontStyle_.family);
  font.setPointSizeF(fontStyle_.points);
  font.setBold(fontStyle_.bold);
  font.setItalic(fontStyle_.italic);
  // Printed text is Latin, drawn without kerning or ligatures like a plain
  // text-out; skipping the shaping pass saves a quarter of a page's drawing.
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Measured against the probe so that widths match text drawn at the screen's resolution.
  QFontMetricsF metrics(font, &screenResolutionProbe());
  // lineHeightTwips is what Print adds to CurrentY for a new line and what TextHeight returns.
  fonts_.push_back({fontStyle_, font, metrics, metrics.ascent(), Twips::fromPixels(metrics.height())});
  currentFont_ = static_cast<int>(fonts_.size()) - 1;
  return fonts_.back();
}

void PictureBox::setCoveringChild(QWidget* child) { cover_ = child; }

QRect PictureBox::coveredArea(const QSize& extent) const {
  // No area when no cover is set, it was deleted (the QPointer empties), it is hidden, or it now
  // has another parent.
  if (!cover_ || cover_->isHidden() || cover_->parentWidget() != this) return {};
  return cover_->geometry() & QRect(QPoint(0, 0), extent);
}

void PictureBox::addStroke(const QRect& area, std::function<void(QPainter&)> paint, int calls) {
  // The extent is fixed before recording, so a box drawn on while hidden still has a size to
  // flatten into.
  keepDrawingSize();
  // Flattening comes before the push, so the new stroke stays a stroke and the counts restart with
  // it alone.
  if (strokes_.size() >= kMostStrokes || strokeCalls_ + calls > kMostDrawingCalls) flatten();
  strokes_.push_back({area, std::move(paint)});
  strokeCalls_ += calls;
  update();
}

void PictureBox::drawKept(QPainter& painter, const QRect& area) const {
  // The back colour goes first, so pixels with no band or stroke show it.
  painter.fillRect(area, backColor_);
  for (const Band& band : bands_) {
    const QRect shown = band.area & area;
    if (!shown.isEmpty()) painter.drawImage(shown, band.image, shown.translated(-band.area.topLeft()));
  }
  for (const Stroke& stroke : strokes_) {
    // Strokes whose recorded area misses the asked rectangle are not replayed; save and restore
    // keep one stroke's pen, font and hints from reaching the next.
    if (!stroke.area.intersects(area)) continue;
    painter.save();
    stroke.paint(painter);
    painter.restore();
  }
}

void PictureBox::flatten() {
  std::vector<Band> flat;
  // One band per rectangle of the extent minus the covered area, so nothing under the covering
  // child is kept; each band is painted from the current bands and strokes, so older bands fold
  // into the new ones before they are replaced.
  for (const QRect& area : QRegion(QRect(QPoint(0, 0), extent_)).subtracted(coveredArea(extent_))) {
    Band band{area, QImage(area.size(), QImage::Format_RGB32)};
    matchScreenResolution(band.image);
    QPainter painter(&band.image);
    painter.translate(-area.topLeft());
    drawKept(painter, area);
    painter.end();
    flat.push_back(std::move(band));
  }
  bands_ = std::move(flat);
  strokes_.clear();
  strokeCalls_ = 0;
}

void PictureBox::drawOnSurface(const std::function<void(QPainter&)>& paint, int calls) {
  // An area as large as a widget can be, so drawKept never skips this painting.
  addStroke(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), paint, calls);
}

QImage PictureBox::surface() const {
  // drawingSize rather than size: the drawing can be larger than a box that has shrunk.
  const QSize extent = drawingSize();
  QImage whole(extent, QImage::Format_RGB32);
  matchScreenResolution(whole);
  whole.fill(backColor_);
  QPainter painter(&whole);
  const QRect all(QPoint(0, 0), extent);
  // The covered part is clipped out and keeps the back colour of the fill.
  if (const QRect covered = coveredArea(extent); !covered.isEmpty())
    painter.setClipRegion(QRegion(all).subtracted(covered));
  drawKept(painter, all);
  return whole;
}

void PictureBox::setPicture(const QImage& picture) {
  // picture_ is kept so that Cls can add it again as the first stroke.
  picture_ = picture;
  addStroke(QRect(QPoint(0, 0), picture.size()), [picture](QPainter& painter) { painter.drawImage(0, 0, picture); });
}

// Only forgets the picture; its stroke stays until the next Cls.
void PictureBox::dropPicture() { picture_ = QImage(); }

void PictureBox::autoSizeToPicture() {
  if (picture_.isNull()) return;
  resize(picture_.size());
  // Clears what was drawn at the old size and lays the picture down again.
  Cls();
}

void PictureBox::Cls() {
  CurrentX = 0;
  CurrentY = 0;
  strokes_.clear();
  strokeCalls_ = 0;
  // extent_ is left as it was, so a cleared drawing keeps its size.
  bands_.clear();
  if (!picture_.isNull()) setPicture(picture_);
  update();
}

void PictureBox::Print(const QString& text, LineEnd end) {
  const CachedFont& font = currentFont();
  if (!text.isEmpty()) {
    // CurrentY is the top of the text; the baseline is ascentPixels lower.
    const QPoint at = pixelsOf(CurrentX, CurrentY).toPoint();
    // The row the text stands on, with room for any stroke above or below
    // it; measuring it exactly would cost a shaping of the text.
    const int height = static_cast<int>(std::ceil(font.metrics.height()));
    // For a 14-pixel line at (100, 50) the area starts at x 86 and y 36, runs 42 pixels tall and
    // reaches right without limit.
    addStroke(QRect(at.x() - height, at.y() - height, QWIDGETSIZE_MAX, 3 * height),
              [at, ascent = font.ascentPixels, drawn = font.font, color = ForeColor, text](QPainter& painter) {
                painter.setFont(drawn);
                painter.setPen(color);
                painter.drawText(QPointF(at.x(), at.y() + ascent), text);
              });
  }
  // Empty text still moves the position: to a new line, or by its width with Stay.
  if (end == LineEnd::NewLine) {
    CurrentX = 0;
    CurrentY += font.lineHeightTwips;
  } else {
    CurrentX += TextWidth(text);
  }
  update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  const QPointF from = pixelsOf(x1, y1);
  const QPointF to = pixelsOf(x2, y2);
  const int width = DrawWidth;
  // The line's bounding box, widened on every side by the pen width and one more pixel.
  const QRect area = QRectF(from, to).normalized().toAlignedRect().adjusted(-width - 1, -width - 1, width + 1, width + 1);
  addStroke(area, [from, to, width, color](QPainter& painter) {
    if (from.y() == to.y() || from.x() == to.x()) {
      // Rules across the page: a filled band is far cheaper than a stroked line.
      const QRectF rule = QRectF(from, to).normalized();
      // A horizontal rule gets a height of DrawWidth centred on its y and a vertical one a width
      // of DrawWidth centred on its x; its ends stay at the endpoints.
      const double half = width / 2.0;
      painter.fillRect(from.y() == to.y() ? rule.adjusted(0, -half, 0, half) : rule.adjusted(-half, 0, half, 0),
                       color);
    } else {
      // A flat cap keeps a slanted line from reaching past its endpoints.
      painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(from, to);
    }
  });
  CurrentX = x2;
  CurrentY = y2;
}

void PictureBox::PaintPicture(const QImage& source, double x, double y, double width, double height) {
  if (source.isNull()) return;
  // Mirrored once here rather than at each replay.
  const QImage drawn = width < 0 ? source.mirrored(true, false) : source;
  // For x 1000 and width -300 the picture spans 700 to 1000 twips.
  const double left = width < 0 ? x + width : x;
  const QRectF target(pixelsOf(left, y), QSizeF(std::abs(width), height) / Twips::perPixel());
  addStroke(target.toAlignedRect().adjusted(-1, -1, 1, 1), [target, drawn](QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, drawn);
  });
}

void PictureBox::PaintPicture(const QImage& source, double x, double y) {
  // The picture at its own pixel size, given in twips.
  PaintPicture(source, x, y, Twips::fromPixels(source.width()), Twips::fromPixels(source.height()));
}

double PictureBox::widthPixels(const QString& text) const {
  constexpr qsizetype kMostWidths = 1024;
  // Short texts (verse numbers, words, letters) are measured again and again;
  // a whole line only when its image is made.
  constexpr qsizetype kLongestKeptWidth = 40;
  // currentFont must run before currentFont_ is read for the key, since it sets that index.
  const CachedFont& font = currentFont();
  if (text.size() > kLongestKeptWidth) return font.metrics.horizontalAdvance(text);
  const QPair<int, QString> key(currentFont_, text);
  if (const auto found = widths_.constFind(key); found != widths_.constEnd()) return *found;
  // At 1024 entries the whole cache is dropped, not trimmed.
  if (widths_.size() >= kMostWidths) widths_.clear();
  return *widths_.insert(key, font.metrics.horizontalAdvance(text));
}

double PictureBox::TextWidth(const QString& text) const { return Twips::fromPixels(widthPixels(text)); }

double PictureBox::TextHeight() const { return currentFont().lineHeightTwips; }

QColor PictureBox::Point(double x, double y) const {
  const QPoint at = pixelsOf(x, y).toPoint();
  // Points inside the box or the kept extent count; outside both gives an invalid colour.
  const QSize extent = size().expandedTo(extent_);
  if (!QRect(QPoint(0, 0), extent).contains(at)) return {};
  if (coveredArea(extent).contains(at)) return backColor_;  // hidden under the covering child
  QImage pixel(1, 1, QImage::Format_RGB32);
  matchScreenResolution(pixel);
  QPainter painter(&pixel);
  painter.translate(-at);
  // Only the strokes reaching that one pixel are replayed, into a 1x1 image.
  drawKept(painter, QRect(at, QSize(1, 1)));
  painter.end();
  return pixel.pixelColor(0, 0);
}

// The surface may be larger than the box; only the box's current size is written.
QByteArray PictureBox::bitmap() const { return bitmapBytes(surface().copy(0, 0, width(), height())); }

void PictureBox::addMaskShape(MaskShape* shape) { maskShapes_.emplace_back(shape); }

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  drawKept(painter, event->rect());
  // Border and fill both mask the drawing, each pixel once, so that a letter
  // under the border stays whole as it does inside.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  for (const auto& shape : maskShapes_) {
    const QRect area = shape->pixels().toRect();
    if (!shape->isVisible() || area.isEmpty()) continue;
    // The fill is inset one pixel and the border drawn on the edge pixels, so no pixel is ANDed
    // twice.
    painter.fillRect(area.adjusted(1, 1, -1, -1), shape->fill());
    painter.setPen(shape->border());
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
  // The box's grey frame is drawn normally, over any mask.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (border_) {
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A drawing already begun keeps its extent as the box grows.
  if (!strokes_.empty() || !bands_.empty()) keepDrawingSize();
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
  // A click needs the press on this box and the release inside it; the flag is cleared either way.
  const bool click = pressedInside_ && rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (click) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double-click arrives in place of the second press, so it also arms the click on release.
  pressedInside_ = true;
  emit doubleClicked();
  // With AlsoPress the second press gives mouseDown as well, after doubleClicked.
  if (secondPress_ == SecondPress::AlsoPress) emit mouseDown(event->button(), Twips::pointFromPixels(event->position()));
}
