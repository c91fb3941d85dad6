/*
 * Turns selection changes and item clicks into one clicked signal; a press on the viewport clears
 * the flag that lets itemClicked report only clicks that changed nothing.
 */
#include "platform/ListBoxClick.h"

#include <QEvent>
#include <QListWidget>

ListBoxClick::ListBoxClick(QListWidget* list) : QObject(list), list_(list) {
  list->viewport()->installEventFilter(this);
  connect(list, &QListWidget::itemSelectionChanged, this, [this] {
    // A selection cleared to nothing reports no click.
    if (list_->selectedItems().isEmpty()) return;
    changedSincePress_ = true;
    emit clicked();
  });
  connect(list, &QListWidget::itemClicked, this, [this] {
    if (!changedSincePress_) emit clicked();
    changedSincePress_ = false;
  });
}

bool ListBoxClick::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) changedSincePress_ = false;
  return false;
}
