#include "keyboard/BookmarkListKeys.h"

#include <QKeyEvent>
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

}  // namespace BookmarkListKeys
