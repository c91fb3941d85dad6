#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class MaskShape;

// A picture box: a widget with a persistent drawing surface that survives
// repaints, a print position (CurrentX, CurrentY, in twips) and a current
// font and colour. Printing with LineEnd::NewLine moves x back to 0 and y down
// one line of the current font. Mouse events are reported in twips.
// The box keeps what was drawn since the last Cls as a list of strokes and
// draws them again at every repaint, so a drawing costs no image beside the
// window's own; what a covering child hides is never shown.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class LineEnd { NewLine, Stay };

  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  double CurrentX = 0;
  double CurrentY = 0;
  QColor ForeColor = Qt::black;
  int DrawWidth = 1;  // pixels

  // Clears the drawing to the new colour; the print position stays.
  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }
  void setBorder(bool singleLine);

  void setFontName(const QString& family);
  void setFontSize(double points);
  void setFontBold(bool bold);
  void setFontItalic(bool italic);
  const QFont& font() const { return currentFont().font; }
  // The font as a whole, so that it can be put back or used again exactly.
  struct FontStyle {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
  };
  const FontStyle& fontStyle() const { return fontStyle_; }
  void setFontStyle(const FontStyle& style);

  // The picture shown under the drawing; a cleared surface shows it again.
  void setPicture(const QImage& picture);
  void dropPicture();
  const QImage& picture() const { return picture_; }
  // Sizes the box to its picture and clears the drawing to show it whole.
  void autoSizeToPicture();

  void Cls();
  void Print(const QString& text, LineEnd end = LineEnd::NewLine);
  // Draws in the given colour; the print position ends at (x2, y2).
  void Line(double x1, double y1, double x2, double y2, const QColor& color);
  // A negative width draws the picture mirrored left to right, ending at x.
  void PaintPicture(const QImage& source, double x, double y, double width, double height);
  void PaintPicture(const QImage& source, double x, double y);
  double TextWidth(const QString& text) const;
  double TextHeight() const;
  QColor Point(double x, double y) const;

  // The whole drawing, as one image.
  QImage surface() const;
  // Adds the painting, in widget pixels, to the drawing. It runs again at
  // every repaint, so it must hold what it draws with (capture by value);
  // calls: about how many drawing calls it makes.
  void drawOnSurface(const std::function<void(QPainter&)>& paint, int calls = 1);
  // The drawing as a Windows bitmap file's bytes.
  QByteArray bitmap() const;
  // An opaque child that always lies on top of part of the box: what is
  // drawn under it is never seen, so the surface keeps none of it.
  void setCoveringChild(QWidget* child);

  // What the second press of a double-click reports. By default a press as
  // well, after doubleClicked, so that a button steps on every press; a box
  // that answers double-clicks itself reports the double-click alone.
  enum class SecondPress { AlsoPress, DoubleClickOnly };
  void setSecondPress(SecondPress mode) { secondPress_ = mode; }

  // Shapes drawn over the surface by masking, in the box's own paint. The box
  // owns them, as a widget owns its children.
  void addMaskShape(MaskShape* shape);

 signals:
  void mouseDown(Qt::MouseButton button, QPointF twips);
  void mouseMove(Qt::MouseButtons buttons, QPointF twips);
  void mouseUp(Qt::MouseButton button, QPointF twips);
  void clicked();
  void doubleClicked();
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // A font with its measures. Pages switch between a few fonts on every
  // line, so each is built once and kept.
  struct CachedFont {
    FontStyle key;
    QFont font;
    QFontMetricsF metrics;
    double ascentPixels;
    double lineHeightTwips;
  };
  const CachedFont& currentFont() const;
  // One drawing since the last Cls: the pixels it may change (widget
  // pixels) and how to draw it.
  struct Stroke {
    QRect area;
    std::function<void(QPainter&)> paint;
  };
  // A box drawn on again and again without Cls keeps at most this many
  // strokes, making at most this many drawing calls in all, so that a
  // repaint stays quick: past either they are drawn once into images (bands)
  // kept under the strokes that follow.
  static constexpr size_t kMostStrokes = 512;
  static constexpr int kMostDrawingCalls = 4096;
  // A part of the drawing made into an image, at its place in widget pixels.
  struct Band {
    QRect area;
    QImage image;
  };
  void addStroke(const QRect& area, std::function<void(QPainter&)> paint, int calls = 1);
  // Draws the back colour, the bands and the strokes that reach into area.
  void drawKept(QPainter& painter, const QRect& area) const;
  void flatten();
  // The drawing's extent: the box's size, and never less than before (a
  // hidden box gets no resize event, so every stroke asks for it).
  QSize drawingSize() const { return size().expandedTo(QSize(1, 1)).expandedTo(extent_); }
  void keepDrawingSize() { extent_ = drawingSize(); }
  QRect coveredArea(const QSize& extent) const;

  std::vector<Stroke> strokes_;
  int strokeCalls_ = 0;  // the drawing calls of strokes_
  std::vector<Band> bands_;  // the strokes made into images, if ever
  QSize extent_;
  QPointer<QWidget> cover_;
  QImage picture_;
  QColor backColor_ = Qt::white;
  FontStyle fontStyle_;
  mutable std::vector<CachedFont> fonts_;
  mutable int currentFont_ = -1;
  // Widths in pixels by font and text: measuring shapes the text again.
  mutable QHash<QPair<int, QString>, double> widths_;
  double widthPixels(const QString& text) const;
  bool border_ = false;
  bool pressedInside_ = false;
  SecondPress secondPress_ = SecondPress::AlsoPress;
  std::vector<std::unique_ptr<MaskShape>> maskShapes_;
};
