#pragma once
#include <QColor>
#include <QToolButton>

// A graphical check box: its picture on a flat square that takes another
// colour and a thin border while it is ticked.
class FlatCheckBox : public QToolButton {
  Q_OBJECT

 public:
  FlatCheckBox(QWidget* parent, const QColor& back, const QColor& ticked, const QColor& tickedBorder);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor back_;
  QColor ticked_;
  QColor tickedBorder_;
};
