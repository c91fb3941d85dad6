#include "platform/EventLabel.h"

#include <QMouseEvent>

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void EventLabel::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QLabel::mouseMoveEvent(event);
}

void EventLabel::mousePressEvent(QMouseEvent* event) { emit mouseDown(event->button()); }

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseUp(event->button());
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void EventLabel::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }
