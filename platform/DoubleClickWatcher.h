#pragma once
#include <QObject>

class QWidget;

// Reports a double click on a widget after the widget has handled it (a
// text box has then selected the word under the pointer).
class DoubleClickWatcher : public QObject {
  Q_OBJECT

 public:
  // Watches the widget that receives the clicks (a text box's viewport for
  // a multi-line box); the watcher belongs to it.
  explicit DoubleClickWatcher(QWidget* watched);

 signals:
  void doubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
