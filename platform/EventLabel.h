#pragma once
#include <QLabel>

// A label (or a transparent hit area, when it shows nothing) that reports the
// pointer moving over it, presses, releases and clicks.
class EventLabel : public QLabel {
  Q_OBJECT

 public:
  explicit EventLabel(QWidget* parent = nullptr);

 signals:
  void mouseMoved();
  void mouseDown(Qt::MouseButton button);
  void mouseUp(Qt::MouseButton button);
  void clicked();
  void doubleClicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
