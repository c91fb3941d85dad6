/*
 * A hand-drawn button: it fills its background with the set colour and draws its picture by
 * alignment. An optional border is either a style frame, which shrinks the picture's area by one
 * pixel, or a grey edge drawn over the picture. Presses, releases, moves and double clicks are
 * passed on as signals. A mouse release raises click only when the press began inside, the release
 * lands inside and the click mode is Presses. Space, Return and Enter click on key press.
 */
#include "chrome/PaintedButton.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

PaintedButton::PaintedButton(QWidget* parent, Border border) : QAbstractButton(parent), border_(border) {
  // The button takes focus only from Tab, and mouse tracking makes moves emit mouseMoved with no
  // button held.
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
}

void PaintedButton::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PaintedButton::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void PaintedButton::setBackColor(const QColor& colour) {
  back_ = colour;
  update();
}

void PaintedButton::showBorder(bool shown) {
  // Repaints only when the border's visibility actually changes.
  if (borderShown_ == shown) return;
  borderShown_ = shown;
  update();
}

void PaintedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // With no valid colour set, the background is left unpainted.
  if (back_.isValid()) painter.fillRect(rect(), back_);
  const bool framed = borderShown_ && border_ == Border::Frame;
  if (framed) drawFrame(painter);
  // Inside a frame the picture area shrinks by one pixel on each side so the picture does not
  // cover the frame line.
  const QRect inside = framed ? rect().adjusted(1, 1, -1, -1) : rect();
  style()->drawItemPixmap(&painter, inside, QStyle::visualAlignment(layoutDirection(), alignment_), picture_);
  if (borderShown_ && border_ == Border::Edge) drawEdge(painter);
}

// One plain line, drawn by the style as it draws a framed label's.
void PaintedButton::drawFrame(QPainter& painter) {
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = rect();
  frame.frameShape = QFrame::Box;
  frame.lineWidth = 1;
  frame.midLineWidth = 0;
  style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}

void PaintedButton::drawEdge(QPainter& painter) {
  painter.setPen(QColor(0x64, 0x64, 0x64));
  // The rectangle is shrunk by one so that the right and bottom lines, drawn with a one-pixel pen,
  // fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PaintedButton::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Any modifier other than the keypad one, as with Ctrl+Space, goes to the base class; keypad
  // Enter still clicks.
  if (!press || (event->modifiers() & ~Qt::KeypadModifier)) {
    QAbstractButton::keyPressEvent(event);
    return;
  }
  click();
}

void PaintedButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) QAbstractButton::keyReleaseEvent(event);  // pressed already
}

void PaintedButton::mousePressEvent(QMouseEvent* event) {
  // Any button's press counts as starting inside.
  pressedInside_ = true;
  emit mouseDown(event->button());
}

void PaintedButton::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseUp(event->button());
  // The flag is cleared on every release, so a click needs a fresh press each time.
  const bool clicked = pressedInside_ && rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (clicked && mouseClick_ == MouseClick::Presses) click();
}

void PaintedButton::mouseDoubleClickEvent(QMouseEvent*) {
  // A double click counts as a press, so the release that follows it can click.
  pressedInside_ = true;
  emit doubleClicked();
}

void PaintedButton::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  event->ignore();  // on to what lies beneath
}
