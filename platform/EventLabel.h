#pragma once
#include <QLabel>

// A label (or a transparent hit area, when it shows nothing) that reports the
// pointer moving over it and clicks. It takes the presses on it: they reach
// nothing beneath.
class EventLabel : public QLabel {
  Q_OBJECT

 public:
  explicit EventLabel(QWidget* parent = nullptr);

 signals:
  void mouseMoved();
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
