#include "accessibility/BrowserReading.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "accessibility/Announcement.h"
#include "export/PageBrowser.h"

namespace {

bool movesThePage(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

QTextCursor lineStartOf(QTextCursor at) {
  at.clearSelection();
  at.movePosition(QTextCursor::StartOfLine);
  return at;
}

QString lineTextAt(QTextCursor at) {
  at.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  return at.selectedText().simplified();
}

}  // namespace

BrowserReading::BrowserReading(PageBrowser& browser)
    : QObject(&browser), browser_(browser), announcement_(*new Announcement(*browser.window())) {
  browser.installEventFilter(this);
}

bool BrowserReading::eventFilter(QObject* watched, QEvent* event) {
  // The view handles the key first: what it shows is known after.
  if (watched == &browser_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (movesThePage(key))
      QMetaObject::invokeMethod(this, [this, key] { follow(key); }, Qt::QueuedConnection);
    else if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
      QMetaObject::invokeMethod(this, &BrowserReading::sayFocusedLink, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

QTextCursor BrowserReading::firstLineShown() const {
  QTextCursor first = lineStartOf(browser_.cursorForPosition(QPoint(0, 0)));
  // A line cut by the top edge is not shown whole.
  if (browser_.cursorRect(first).top() < 0 && first.movePosition(QTextCursor::Down)) first = lineStartOf(first);
  return first;
}

bool BrowserReading::shownWhole(const QTextCursor& at) const {
  const QRect line = browser_.cursorRect(at);
  return line.top() >= 0 && line.bottom() <= browser_.viewport()->height();
}

void BrowserReading::follow(int key) {
  const QTextCursor now = browser_.textCursor();
  if (now.hasSelection() && browser_.focusedLink().isEmpty()) return;
  // The arrows read on from the cursor's line (the view may scroll less than
  // a line, and a link reached with Tab may be further down than the top)
  // while that line is in view.
  QTextCursor next = lineStartOf(now);
  const bool arrow = key == Qt::Key_Down || key == Qt::Key_Up;
  const bool stepped = arrow && next.movePosition(key == Qt::Key_Down ? QTextCursor::Down : QTextCursor::Up);
  next = lineStartOf(next);
  QTextCursor to = stepped && shownWhole(next) ? next : firstLineShown();
  const QTextCursor line = to;
  if (to.position() == now.position()) to.movePosition(QTextCursor::NextCharacter);
  browser_.setTextCursor(to);
  // After a jump to either end a screen reader reads no line: it is said.
  if (key == Qt::Key_Home || key == Qt::Key_End) announcement_.say(lineTextAt(line));
}

void BrowserReading::sayFocusedLink() {
  if (browser_.focusedLink().isEmpty()) return;
  announcement_.say(browser_.textCursor().selectedText().simplified() + QStringLiteral(", link"));
}
