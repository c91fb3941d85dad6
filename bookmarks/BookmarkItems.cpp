#include "bookmarks/BookmarkItems.h"

#include <QListWidget>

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
}

QStringList entries(const QListWidget& list) {
  QStringList all;
  all.reserve(list.count());
  for (int i = 0; i < list.count(); ++i) all << entry(*list.item(i));
  return all;
}

}  // namespace BookmarkItems
