/*
 * Each item keeps its whole entry in user-role data, while its visible text is only the entry's
 * first kShownCharacters characters and its accessible text is the shown label. entries() reads
 * every entry back in row order for the file, and rowOf() finds an entry again once the list has
 * been filled anew.
 */
#include "bookmarks/BookmarkItems.h"

#include <QListWidget>
#include <cstdlib>

#include "bookmarks/BookmarkEntry.h"

namespace {
constexpr int kEntryRole = Qt::UserRole;
}  // namespace

namespace BookmarkItems {

QListWidgetItem* append(QListWidget& list, const QString& entry) {
  auto* item = new QListWidgetItem(&list);
  setEntry(*item, entry);
  return item;
}

QString entry(const QListWidgetItem& item) { return item.data(kEntryRole).toString(); }

void setEntry(QListWidgetItem& item, const QString& entry) {
  item.setData(kEntryRole, entry);
  item.setText(entry.left(kShownCharacters));
  // A screen reader says the name alone, not the stored line behind it.
  item.setData(Qt::AccessibleTextRole, BookmarkEntry::shownLabel(entry));
}

QStringList entries(const QListWidget& list) {
  QStringList all;
  all.reserve(list.count());
  for (int i = 0; i < list.count(); ++i) all << entry(*list.item(i));
  return all;
}

int rowOf(const QListWidget& list, const QString& entry, int near) {
  int found = -1;
  for (int row = 0; row < list.count(); ++row) {
    if (BookmarkItems::entry(*list.item(row)) != entry) continue;
    // Ties keep the earlier row: with the entry at rows 2 and 6 and near 4, both are 2 away, so
    // row 2 stays.
    if (found < 0 || std::abs(row - near) < std::abs(found - near)) found = row;
  }
  return found;
}

}  // namespace BookmarkItems
