#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <vector>

class MaskShape;

// A picture box: a widget with a persistent drawing surface that survives
// repaints, a print position (CurrentX, CurrentY, in twips) and a current
// font and colour. Printing with LineEnd::NewLine moves x back to 0 and y down
// one line of the current font. Mouse events are reported in twips.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class LineEnd { NewLine, Stay };

  explicit PictureBox(QWidget* parent = nullptr);

  double CurrentX = 0;
  double CurrentY = 0;
  QColor ForeColor = Qt::black;
  int DrawWidth = 1;  // pixels

  // Clears the drawing to the new colour; the print position stays.
  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }
  void setBorder(bool singleLine);
  bool hasBorder() const { return border_; }

  void setFontName(const QString& family);
  void setFontSize(double points);
  void setFontBold(bool bold);
  void setFontItalic(bool italic);
  double fontSize() const { return font_.pointSizeF(); }
  bool fontBold() const { return font_.bold(); }
  bool fontItalic() const { return font_.italic(); }
  const QFont& font() const { return font_; }

  // The picture shown under the drawing; a cleared surface shows it again.
  void setPicture(const QImage& picture);
  void dropPicture();
  const QImage& picture() const { return picture_; }
  // Sizes the box to its picture.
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

  const QImage& surface() const { return surface_; }
  QImage& surfaceForDrawing() { return surface_; }
  bool saveBitmap(const QString& path) const;

  // Shapes drawn over the surface by masking (Part of the box's own paint).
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
  void fontChanged();
  void ensureSurfaceSize();

  QImage surface_;
  QImage picture_;
  QColor backColor_ = Qt::white;
  QFont font_;
  double lineHeightTwips_ = 0;
  double ascentPixels_ = 0;
  bool border_ = false;
  bool pressedInside_ = false;
  std::vector<MaskShape*> maskShapes_;
};
