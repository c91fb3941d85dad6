#pragma once
#include <QObject>

class QListWidget;

// A list box's Click as the handlers expect it: once for every change of the
// selected item, by the mouse, the keys or the program, and once for a click
// on the item already selected (a press that changes the selection reports
// that change alone, not the click that ends it too).
class ListBoxClick : public QObject {
  Q_OBJECT

 public:
  explicit ListBoxClick(QListWidget* list);

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  bool changedSincePress_ = false;
};
