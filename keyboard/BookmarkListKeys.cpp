#include "keyboard/BookmarkListKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/Form1.h"
#include "bookmarks/BookmarkEntry.h"
#include "selection/CopyToClipboard.h"

namespace BookmarkListKeys {

bool handleKey(Form1& form, const QWidget* focus, const QKeyEvent& key) {
  if (focus != form.List2) return false;
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (!key.matches(QKeySequence::Copy) && !enter) return false;
  QListWidgetItem* item = form.List2->currentItem();
  if (!item) return true;
  if (!enter)
    copyToClipboard(BookmarkEntry::shownLabel(item->text()));
  else if (!item->isSelected())
    item->setSelected(true);  // choosing an entry jumps to it
  else
    form.List2_Click();
  return true;
}

void keepAnEntryCurrent(Form1& form) {
  QListWidget* list = form.List2;
  QObject::connect(qApp, &QApplication::focusChanged, list, [list](QWidget*, QWidget* now) {
    if (now != list || list->currentItem() || list->count() == 0) return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const int row = selected.isEmpty() ? 0 : list->row(selected.first());
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
  });
}

void renameOnEnter(Form1& form) {
  QObject::connect(form.Text3, &QLineEdit::returnPressed, &form, [&form] {
    form.CommandRename_Click();
    if (form.Text3->isHidden()) form.List2->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace BookmarkListKeys
