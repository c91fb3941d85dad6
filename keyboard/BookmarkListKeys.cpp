/*
 * Adds keyboard behaviour to BookmarksPanel's List2. handleKey consumes Ctrl+C and Enter only
 * while List2 has the focus. The other two functions connect to signals, so that List2 gets a
 * current row when it gains the focus, and Enter in Text3 renames the entry and gives the focus
 * back.
 */
#include "keyboard/BookmarkListKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "bookmarks/BookmarkEntry.h"
#include "bookmarks/BookmarksPanel.h"
#include "selection/CopyToClipboard.h"

namespace BookmarkListKeys {

bool handleKey(BookmarksPanel& bookmarks, const QWidget* focus, const QKeyEvent& key) {
  if (focus != bookmarks.List2) return false;
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (!key.matches(QKeySequence::Copy) && !enter) return false;
  QListWidgetItem* item = bookmarks.List2->currentItem();
  // With no current item the key is still reported as used, so nothing else acts on it.
  if (!item) return true;
  if (!enter)
    copyToClipboard(BookmarkEntry::shownLabel(item->text()));
  else if (!item->isSelected())
    item->setSelected(true);  // choosing an entry jumps to it
  else
    bookmarks.List2_Click();
  return true;
}

void keepAnEntryCurrent(BookmarksPanel& bookmarks) {
  QListWidget* list = bookmarks.List2;
  QObject::connect(qApp, &QApplication::focusChanged, list, [list](QWidget*, QWidget* now) {
    if (now != list || list->currentItem() || list->count() == 0) return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const int row = selected.isEmpty() ? 0 : list->row(selected.first());
    // NoUpdate changes the current index without touching the selection, so no jump fires.
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
  });
}

void renameOnEnter(BookmarksPanel& bookmarks) {
  QObject::connect(bookmarks.Text3, &QLineEdit::returnPressed, &bookmarks, [&bookmarks] {
    bookmarks.CommandRename_Click();
    if (bookmarks.Text3->isHidden()) bookmarks.List2->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace BookmarkListKeys
