#pragma once
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

// The items of the bookmarks list. Each item keeps its whole entry line,
// which goes back to the file unchanged; the list shows only its beginning,
// so that a huge line read from the file cannot freeze the window.
namespace BookmarkItems {
inline constexpr int kShownCharacters = 256;

QListWidgetItem* append(QListWidget& list, const QString& entry);
QString entry(const QListWidgetItem& item);
void setEntry(QListWidgetItem& item, const QString& entry);
QStringList entries(const QListWidget& list);
// The row holding that entry, the one nearest `near` when several do; -1
// when none does.
int rowOf(const QListWidget& list, const QString& entry, int near);
}  // namespace BookmarkItems
