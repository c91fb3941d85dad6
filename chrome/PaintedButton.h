#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A picture of the main window that serves as a button, painted as the
// window has always shown it: its artwork on a colour of its own or over
// what lies beneath, with a border while a press holds it where it has one.
// Qt gives it the rest: Tab reaches it (Tab alone, so that a click leaves
// the keyboard where it was), it is pressed as a button is, and assistive
// technology knows it as a push button. Space and Enter press it at the
// key's press, not at its release as Qt's buttons do: a Wayland compositor
// grants a menu only to the latest press, and drops one opened at a release. Any mouse button clicks it, as on the pictures
// it stands for; presses, releases and double-clicks are reported too, for
// the buttons that answer them, and the pointer's moves pass on to what
// lies beneath, as over a picture.
class PaintedButton : public QAbstractButton {
  Q_OBJECT

 public:
  // A frame in the text colour that the picture sits inside, as round a
  // framed label; or a grey edge over the picture's own edge.
  enum class Border { Frame, Edge };
  // What a click of the mouse does: press the button, as the keys do; or
  // nothing beyond the presses and releases reported, for a button whose
  // mouse buttons each do something of their own.
  enum class MouseClick { Presses, ReportsOnly };

  explicit PaintedButton(QWidget* parent, Border border = Border::Frame);

  void setPicture(const QPixmap& picture);
  void setAlignment(Qt::Alignment alignment);
  // Filled under the picture; none (the default) lets what lies beneath show.
  void setBackColor(const QColor& colour);
  void showBorder(bool shown);
  void setMouseClick(MouseClick mode) { mouseClick_ = mode; }

 signals:
  void mouseDown(Qt::MouseButton button);
  void mouseUp(Qt::MouseButton button);
  // The second press of a double-click reports this alone; the release after it clicks again.
  void doubleClicked();
  void mouseMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void drawFrame(QPainter& painter);
  void drawEdge(QPainter& painter);

  QPixmap picture_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  QColor back_;
  Border border_;
  bool borderShown_ = false;
  MouseClick mouseClick_ = MouseClick::Presses;
  bool pressedInside_ = false;
};
