#pragma once
#include <QColor>
#include <QWidget>

// A filled rectangle with a border, or a plain line when one pixel thin.
class ShapeBox : public QWidget {
  Q_OBJECT

 public:
  ShapeBox(QWidget* parent, const QColor& fill, const QColor& border);
  void setFill(const QColor& fill);
  const QColor& fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
};
