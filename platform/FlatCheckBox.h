#pragma once
#include <QToolButton>

// A graphical check box: its picture on the panels' flat colour, which takes
// the highlight colour and a thin border while it is ticked.
class FlatCheckBox : public QToolButton {
  Q_OBJECT

 public:
  explicit FlatCheckBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
