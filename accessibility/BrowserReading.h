#pragma once
#include <QObject>
#include <QTextCursor>

class Announcement;
class PageBrowser;

// Lets a screen reader follow a page in a web view as the keys move it. The
// view scrolls with the arrows and page keys and shows no caret, so its text
// cursor, which a screen reader reads the line of, is put on the first line
// shown after each of them, or for an arrow on the next or the previous
// line in reading order while the cursor's line is in view (the view then
// scrolls to show it); one character on when it is there already, as
// a cursor that did not move is no news to a screen reader. A selection the
// user made stays. A link reached with Tab is said, text and all: the view
// selects it, and a selection made by Tab is not read out.
class BrowserReading : public QObject {
  Q_OBJECT

 public:
  explicit BrowserReading(PageBrowser& browser);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextCursor firstLineShown() const;
  bool inView(const QTextCursor& at) const;
  void follow(int key, bool cursorInView);
  void sayFocusedLink();

  PageBrowser& browser_;
  Announcement& announcement_;
};
