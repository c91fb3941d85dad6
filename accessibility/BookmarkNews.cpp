#include "accessibility/BookmarkNews.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "accessibility/Announcement.h"
#include "app/Form1.h"
#include "bookmarks/BookmarkEntry.h"

BookmarkNews::BookmarkNews(Form1& form) : QObject(&form), form_(form), announcement_(*new Announcement(form)) {
  connect(form.CommandBookmark, &QPushButton::pressed, this, [this] { before_ = shown(); });
  connect(form.CommandBookmark, &QPushButton::clicked, this,
          [this] { announcement_.say(spoken(before_, shown())); });
  // After the list's own news of taking the keyboard.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == form_.List2) QTimer::singleShot(0, this, &BookmarkNews::tellCurrentEntry);
  });
}

void BookmarkNews::tellCurrentEntry() {
  QListWidget* list = form_.List2;
  if (!QAccessible::isActive() || !list->hasFocus() || list->currentRow() < 0) return;
  QAccessibleEvent focus(list, QAccessible::Focus);
  focus.setChild(list->currentRow());
  QAccessible::updateAccessibility(&focus);
}

QStringList BookmarkNews::shown() const {
  QStringList entries;
  for (int row = 0; row < form_.List2->count(); ++row)
    entries << BookmarkEntry::shownLabel(form_.List2->item(row)->text());
  return entries;
}

QString BookmarkNews::spoken(const QStringList& before, const QStringList& after) {
  QStringList added = after;
  for (const QString& entry : before) added.removeOne(entry);
  return added.size() == 1 ? QStringLiteral("Bookmark added: ") + added.first() : QString();
}
