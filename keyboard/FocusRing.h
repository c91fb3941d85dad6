#pragma once
#include <QFocusFrame>

// A ring of colour round the control that has the keyboard, laid over the
// control's parent. It lets the pointer through, never takes the keyboard and
// leaves what lies under it as it is: only the ring itself is drawn. Being a
// focus frame, it is no control of its own to assistive technology.
class FocusRing : public QFocusFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 2;  // pixels

  explicit FocusRing(QWidget* parent);

  // Shows the ring between the two rectangles, in the parent's coordinates,
  // laid just above the control it surrounds.
  void surround(const QRect& outer, const QRect& inner, const QWidget& control);

 private:
  void stackAbove(const QWidget& control);
};
