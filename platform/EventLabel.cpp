#include "platform/EventLabel.h"

#include <QMouseEvent>

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void EventLabel::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QLabel::mouseMoveEvent(event);
}

// Taken (a double-click's second press too, which Qt hands here).
void EventLabel::mousePressEvent(QMouseEvent*) {}

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) emit clicked();
}
