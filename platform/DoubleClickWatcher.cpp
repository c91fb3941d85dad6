/*
 * Catches double clicks on one widget, sends each one back to the widget so it handles it first,
 * then emits doubleClicked.
 */
#include "platform/DoubleClickWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

DoubleClickWatcher::DoubleClickWatcher(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }

bool DoubleClickWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
  // The widget's own handling first, then the report.
  watched->removeEventFilter(this);
  QCoreApplication::sendEvent(watched, event);
  watched->installEventFilter(this);
  emit doubleClicked();
  // Returning true stops Qt from delivering the same event a second time.
  return true;
}
