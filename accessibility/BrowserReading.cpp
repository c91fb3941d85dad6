#include "accessibility/BrowserReading.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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

QTextLine lineAt(const QTextCursor& at) {
  return at.block().layout()->lineForTextPosition(at.positionInBlock());
}

// The text of the line, without a picture's stand-in character.
QString lineTextAt(const QTextCursor& at) {
  const QTextLine line = lineAt(at);
  if (!line.isValid()) return {};
  return at.block().text().mid(line.textStart(), line.textLength()).remove(QChar::ObjectReplacementCharacter).simplified();
}

// Qt gives a table a block of no text before it and another after it, the
// first holding its start mark (a private character of Qt's text), the
// second right after its end mark: no line a reader sees.
bool besideATable(const QTextBlock& block) {
  constexpr char16_t kTableStart = 0xFDD0, kTableEnd = 0xFDD1;
  if (block.length() != 1) return false;
  const QTextDocument& document = *block.document();
  const QChar here = document.characterAt(block.position());
  return here == kTableStart || here == kTableEnd || document.characterAt(block.position() - 1) == kTableEnd;
}

// The line after or before the cursor's in reading order, the cells of a
// table one after the other (moving down would go to the row below and skip
// a cell beside the one read).
bool stepLine(QTextCursor& at, bool forward) {
  const QTextBlock block = at.block();
  const QTextLine line = lineAt(at);
  if (!line.isValid()) return false;
  const int number = line.lineNumber() + (forward ? 1 : -1);
  if (number >= 0 && number < block.layout()->lineCount()) {
    at.setPosition(block.position() + block.layout()->lineAt(number).textStart());
    return true;
  }
  QTextBlock beside = forward ? block.next() : block.previous();
  while (beside.isValid() && besideATable(beside)) beside = forward ? beside.next() : beside.previous();
  if (!beside.isValid() || beside.layout()->lineCount() == 0) return false;
  at.setPosition(beside.position() + (forward ? 0 : beside.layout()->lineAt(beside.layout()->lineCount() - 1).textStart()));
  return true;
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
    // Whether the cursor was in view is known before the view scrolls.
    if (movesThePage(key))
      QMetaObject::invokeMethod(
          this, [this, key, cursorInView = inView(browser_.textCursor())] { follow(key, cursorInView); },
          Qt::QueuedConnection);
    else if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
      QMetaObject::invokeMethod(this, &BrowserReading::sayFocusedLink, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

QTextCursor BrowserReading::firstLineShown() const {
  QTextCursor first = lineStartOf(browser_.cursorForPosition(QPoint(0, 0)));
  // A line cut by the top edge is not shown whole; at a table's left edge the
  // cell found may be read before the line at the top of the cell beside it.
  while ((browser_.cursorRect(first).top() < 0 || besideATable(first.block())) && stepLine(first, true)) {
  }
  return first;
}

bool BrowserReading::inView(const QTextCursor& at) const {
  const QRect line = browser_.cursorRect(at);
  return line.bottom() >= 0 && line.top() < browser_.viewport()->height();
}

void BrowserReading::follow(int key, bool cursorInView) {
  const QTextCursor now = browser_.textCursor();
  if (now.hasSelection() && browser_.focusedLink().isEmpty()) return;
  // The arrows read on from the cursor's line (the view scrolls by less than
  // a line, and a link reached with Tab may be further down than the top)
  // while that line was in view: lines are neither skipped nor read twice.
  QTextCursor next = now;  // a step lands at a line's start
  const bool arrow = key == Qt::Key_Down || key == Qt::Key_Up;
  const bool stepped = arrow && cursorInView && stepLine(next, key == Qt::Key_Down);
  QTextCursor to = stepped ? next : firstLineShown();
  const QTextCursor line = to;
  if (to.position() == now.position()) to.movePosition(QTextCursor::NextCharacter);
  browser_.setTextCursor(to);
  browser_.ensureCursorVisible();
  // After a jump to either end a screen reader reads no line: it is said.
  if (key == Qt::Key_Home || key == Qt::Key_End) announcement_.say(lineTextAt(line));
}

void BrowserReading::sayFocusedLink() {
  if (browser_.focusedLink().isEmpty()) return;
  announcement_.say(browser_.textCursor().selectedText().simplified() + QStringLiteral(", link"));
}
