#pragma once
#include <QColor>
#include <QRectF>

class PictureBox;

// A filled rectangle laid over a picture box's drawing with a mask pen: each
// pixel becomes fill AND the pixel beneath, so the text stays readable.
class MaskShape {
 public:
  MaskShape(PictureBox* host, const QColor& fill, const QColor& border);

  void setGeometry(double left, double top, double width, double height);  // twips
  QRectF geometry() const { return geometry_; }
  // The geometry in the host's pixels.
  QRectF pixels() const;
  void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  const QColor& fill() const { return fill_; }
  const QColor& border() const { return border_; }

 private:
  // Repaints only what the shape covers (a drag reshapes it on every move).
  void repaintHost(const QRectF& pixels) const;

  PictureBox* host_;
  QColor fill_;
  QColor border_;
  QRectF geometry_;
  bool visible_ = false;
};
