/*
 * Turns each repaint of the page into accessibility events. The announcer filters the page
 * widget's Paint events and takes a snapshot of what the page shows. between() compares that
 * snapshot with told_, and announce() sends the text, chapter, selection and cursor news in that
 * order. told_ and announcedCursor_ carry over from one paint to the next.
 */
#include "accessibility/PageAnnouncer.h"

#include <QAccessible>
#include <QEvent>
#include <cstdlib>

#include "app/Form1.h"

PageAnnouncer::PageAnnouncer(Form1& form)
    : QObject(form.PictureMessages),
      form_(form),
      told_(PageSnapshot::of(form)),
      announcement_(*new Announcement(form)) {
  form.PictureMessages->installEventFilter(this);
}

bool PageAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    PageSnapshot now = PageSnapshot::of(form_);
    if (const News news = between(told_, now, announcedCursor_); !(news == News())) announce(now, news);
    // told_ is replaced only after announce(), which still reads the old text from it, and it is
    // replaced on every paint, news or not.
    told_ = std::move(now);
  }
  return QObject::eventFilter(watched, event);
}

PageAnnouncer::News PageAnnouncer::between(const PageSnapshot& told, const PageSnapshot& now, int toldCursor) {
  News news;
  news.text = now.rows != told.rows;
  news.chapter = now.chapter != told.chapter;
  news.selection = now.selection != told.selection;
  if (!news.text && !(news.selection && now.selection)) return news;
  // A jump moves the top by at least the old row count: with 30 rows, a top going from 100 to 130
  // is a jump, and from 100 to 129 is not.
  news.jumped = news.text && std::abs(now.top - told.top) >= static_cast<int>(told.rows.size());
  const int start = now.selection ? now.selection->start : 0;
  // A cursor that did not move is nudged one character on unless it is at the text's end: a start
  // of 0 after a cursor at 0 gives 1.
  news.cursor = start == toldCursor && start < now.text().size() ? start + 1 : start;
  return news;
}

void PageAnnouncer::announce(const PageSnapshot& now, const News& news) {
  QWidget* page = form_.PictureMessages;
  if (news.text) {
    QAccessibleTextUpdateEvent update(page, 0, told_.text(), now.text());
    QAccessible::updateAccessibility(&update);
  }
  if (news.chapter) {
    QAccessibleEvent description(page, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
  }
  if (news.selection) {
    QAccessibleTextSelectionEvent selection(page, now.selection ? now.selection->start : -1,
                                            now.selection ? now.selection->end : -1);
    QAccessible::updateAccessibility(&selection);
  }
  if (!news.cursor) return;
  QAccessible::queryAccessibleInterface(page)->textInterface()->setCursorPosition(*news.cursor);
  // A located verse is read as the selection where the page has the keyboard.
  if (news.jumped && !(now.selection && page->hasFocus())) {
    announcement_.say(spokenAfterJump(now));
    return;
  }
  QAccessibleTextCursorEvent cursor(page, *news.cursor);
  QAccessible::updateAccessibility(&cursor);
  announcedCursor_ = *news.cursor;
}

QString PageAnnouncer::spokenAfterJump(const PageSnapshot& now) {
  const QString row = now.rows.value(now.selection ? PageText::rowAt(now.rows, now.selection->start) : 0);
  // The chapter is left out when it is empty or when the row is the heading itself, so it is never
  // said twice.
  return row == now.chapter || now.chapter.isEmpty() ? row : now.chapter + QStringLiteral(". ") + row;
}
