#pragma once
#include <QObject>
#include <optional>

#include "accessibility/Announcement.h"
#include "accessibility/PageSnapshot.h"

class Form1;

// Tells assistive clients when the page shows something new: another stretch
// of text (the page moved), another highlight (a located verse, a selection)
// or another chapter. It compares what each painting of the page shows with
// what it last told, so every way of moving the page is covered. Made once a
// client first reads the page.
class PageAnnouncer : public QObject {
  Q_OBJECT

 public:
  explicit PageAnnouncer(Form1& form);

  // What a client is told when the page goes from one state to another, and
  // where its cursor goes: a client reads the line the cursor moves to, the
  // top of a new page or the first highlighted row (the located verse). A
  // screen reader takes a cursor that did not move for no news at all, so a
  // cursor already at that place goes one character on (an empty row's one is
  // the next row's first). A screen reader reads the line at a moved cursor
  // after the keys that move by rows or pages only: after a jump (more than
  // a page away) the page says what it shows instead.
  struct News {
    bool text = false;
    bool chapter = false;
    bool selection = false;
    std::optional<int> cursor;
    bool jumped = false;
    bool operator==(const News&) const = default;
  };
  static News between(const PageSnapshot& told, const PageSnapshot& now, int toldCursor);
  // What the page says after a jump: the chapter, then the row read first.
  static QString spokenAfterJump(const PageSnapshot& now);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void announce(const PageSnapshot& now, const News& news);

  Form1& form_;
  PageSnapshot told_;
  int announcedCursor_ = 0;  // where the last cursor event put the cursor
  Announcement& announcement_;
};
