#include "accessibility/PageAnnouncer.h"

#include <QAccessible>
#include <QEvent>

#include "app/Form1.h"

PageAnnouncer::PageAnnouncer(Form1& form)
    : QObject(form.PictureMessages), form_(form), told_(PageSnapshot::of(form)) {
  form.PictureMessages->installEventFilter(this);
}

bool PageAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    PageSnapshot now = PageSnapshot::of(form_);
    const int cursor = QAccessible::queryAccessibleInterface(form_.PictureMessages)->textInterface()->cursorPosition();
    if (const News news = between(told_, now, cursor); !(news == News())) announce(now, news);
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
  const int start = now.selection ? now.selection->start : 0;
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
  QAccessibleTextCursorEvent cursor(page, *news.cursor);
  QAccessible::updateAccessibility(&cursor);
}
