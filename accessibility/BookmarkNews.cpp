/*
 * Announces the bookmark that Add Bookmark creates, and tells which entry is current when the list
 * takes the keyboard. The labels are taken on the button's pressed signal and compared on clicked.
 * Any text is spoken through an Announcement owned by the form. The focus news is queued so that
 * it comes after the list's own.
 */
#include "accessibility/BookmarkNews.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "accessibility/Announcement.h"
#include "app/Form1.h"
#include "bookmarks/BookmarkEntry.h"
#include "bookmarks/BookmarksPanel.h"

BookmarkNews::BookmarkNews(Form1& form)
    : QObject(&form), list_(*form.Bookmarks->List2), announcement_(*new Announcement(form)) {
  // pressed comes before clicked, so before_ holds the list as it was before the button's work.
  connect(form.Bookmarks->CommandBookmark, &QPushButton::pressed, this, [this] { before_ = shown(); });
  connect(form.Bookmarks->CommandBookmark, &QPushButton::clicked, this,
          [this] { announcement_.say(spoken(before_, shown())); });
  // After the list's own news of taking the keyboard. (The window's end
  // moves the keyboard too, its parts half gone: only the list is looked at.)
  QListWidget* list = &list_;
  connect(qApp, &QApplication::focusChanged, this, [this, list](QWidget*, QWidget* now) {
    // A zero timer runs once the current focus handling is over.
    if (now == list) QTimer::singleShot(0, this, &BookmarkNews::tellCurrentEntry);
  });
}

void BookmarkNews::tellCurrentEntry() {
  // By then the keyboard may have left the list, or no row may be current; either way nothing is
  // sent.
  if (!QAccessible::isActive() || !list_.hasFocus() || list_.currentRow() < 0) return;
  QAccessibleEvent focus(&list_, QAccessible::Focus);
  focus.setChild(list_.currentRow());
  QAccessible::updateAccessibility(&focus);
}

QStringList BookmarkNews::shown() const {
  QStringList entries;
  for (int row = 0; row < list_.count(); ++row) entries << BookmarkEntry::shownLabel(list_.item(row)->text());
  return entries;
}

// removeOne removes one copy for each old entry, so a repeated label still counts: before {A, B}
// and after {A, B, B} leave {B}, giving "Bookmark added: B". Two new entries give an empty text,
// which the announcement ignores.
QString BookmarkNews::spoken(const QStringList& before, const QStringList& after) {
  QStringList added = after;
  for (const QString& entry : before) added.removeOne(entry);
  return added.size() == 1 ? QStringLiteral("Bookmark added: ") + added.first() : QString();
}
