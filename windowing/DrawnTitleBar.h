#pragma once
#include <QWidget>

class QToolButton;

// The title bar of a fixed-size window that shows its title and a close
// button only (the splash and the about box). Where Qt draws the title
// bars itself (Wayland), its bar always holds minimize and maximize
// buttons, whatever the window's flags: there the window goes frameless
// and this bar, laid over the top of the window, shows the title and the
// close button, and moves the window when dragged. Elsewhere the window
// manager's bar, which follows the flags, stays.
class DrawnTitleBar : public QWidget {
 public:
  // Call once the window's controls are made: the bar lies above them.
  static void install(QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DrawnTitleBar(QWidget& window);
  void fitWidth();

  QToolButton* close_;
};
