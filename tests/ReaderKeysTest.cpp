#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QWheelEvent>
#include <functional>

#include "bookmarks/BookmarksPanel.h"
#include "corpus/CorpusLines.h"
#include "selection/PageSelection.h"
#include "tests/PageMouse.h"
#include "tests/support/TestClipboard.h"

class ReaderKeysTest : public PageMouseFixture {
 protected:
  void ctrlWheel(int delta) {
    const QPointF at = form->PictureMessages->geometry().center();
    QWheelEvent event(at, form->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.get(), &event);
  }
  void ctrlKey(int key) {
    form->PictureMessages->setFocus();
    QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(form->PictureMessages, &event);
  }
};

TEST_F(ReaderKeysTest, CtrlWithTheWheelOrPlusAndMinusStepsTheTextSize) {
  openWindow();
  ASSERT_EQ(form->PageFontSize, 12);
  const int top = form->pLineNo;
  struct Step {
    std::function<void()> input;
    int size;
    const char* setting;
  };
  const Step steps[] = {
      {[&] { ctrlWheel(120); }, 13, "Medium"}, {[&] { ctrlKey(Qt::Key_Plus); }, 14, "Large"},
      {[&] { ctrlKey(Qt::Key_Equal); }, 14, "Large"}, {[&] { ctrlWheel(-120); }, 13, "Medium"},
      {[&] { ctrlKey(Qt::Key_Minus); }, 12, "Small"}, {[&] { ctrlKey(Qt::Key_Minus); }, 12, "Small"},
  };
  for (const Step& step : steps) {
    step.input();
    EXPECT_EQ(form->PageFontSize, step.size);
    EXPECT_EQ(folder.read("Lumivar.ini"), QByteArray("[Settings]\r\nTxtSze=") + step.setting + "\r\n");
  }
  EXPECT_EQ(form->pLineNo, top);  // the wheel with Ctrl does not scroll
}

TEST_F(ReaderKeysTest, AfterABookmarkJumpTheKeysAreThePages) {
  TestClipboard clipboard;
  openWindow();
  // Two bookmarks, on the first verses of two chapters.
  std::vector<int> marked;
  for (const char* heading : {"Evangile de St Mathieu - Chapitre 2", "Evangile de St Mathieu - Chapitre 1"}) {
    showFrom(QString::fromLatin1(heading));
    press(400, rowY(2));
    release(400, rowY(2));
    click(form->Bookmarks->CommandBookmark);
    marked.push_back(form->pLineNo + 2);
  }
  ASSERT_EQ(form->Bookmarks->List2->count(), 2);
  showFrom(QStringLiteral("Evangile de St Jean - Chapitre 1"));
  // A click on the first entry (as the window system makes it, focus
  // included) jumps; the keys then work the page.
  const QPoint entry(20, form->Bookmarks->List2->visualItemRect(form->Bookmarks->List2->item(0)).center().y());
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                    form->Bookmarks->List2->viewport()->mapTo(form.get(), entry));
  ASSERT_EQ(form->pLineNo, marked[0]);
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.held, CorpusLines::trimBlanks(line(marked[0]).mid(2)));
  key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form->PageFontSize, 13);
  key(Qt::Key_PageDown);
  EXPECT_GT(form->pLineNo, marked[0]);

  // Reached with Tab, the list keeps the keyboard: its arrows go through
  // the entries, each one shown on the page.
  form->Bookmarks->List2->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Down);
  EXPECT_EQ(form->pLineNo, marked[1]);
  EXPECT_EQ(form->focusWidget(), form->Bookmarks->List2);
}

// Shift with the arrows and the page keys highlights whole rows from the
// highlighted verse (else the top row), and Ctrl+C copies them as it copies
// the same rows dragged over.
TEST_F(ReaderKeysTest, ShiftWithTheArrowsHighlightsWholeRowsThatCtrlCCopies) {
  TestClipboard clipboard;
  openWindow();
  showFrom(QStringLiteral("Evangile de St Mathieu - Chapitre 5"));
  const int top = form->pLineNo;
  press(400, rowY(2));  // rows 2 to 4 dragged over
  move(400, rowY(3));
  release(400, rowY(5));
  key(Qt::Key_C, Qt::ControlModifier);
  const QString dragged = clipboard.held;
  ASSERT_FALSE(dragged.isEmpty());
  struct Step {
    int key;
    int firstRow;
    int lastRow;
  };
  const Step steps[] = {{Qt::Key_PageUp, 2, 2}, {Qt::Key_Down, 2, 3}, {Qt::Key_Down, 2, 4},
                        {Qt::Key_Up, 2, 3},     {Qt::Key_Down, 2, 4}, {Qt::Key_PageDown, 2, form->LinesPerPage},
                        {Qt::Key_PageUp, 2, 2}, {Qt::Key_Up, 2, 2}};
  form->PictureMessages->setFocus();
  for (const Step& step : steps) {
    key(step.key, Qt::ShiftModifier);
    EXPECT_EQ(form->pLineNo, top) << "the page stays";
    EXPECT_EQ(form->Selection->SelStartLine, top + step.firstRow);
    EXPECT_EQ(form->Selection->SelEndLine, top + step.lastRow) << step.key;
  }
  key(Qt::Key_Down, Qt::ShiftModifier);
  key(Qt::Key_Down, Qt::ShiftModifier);
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.held, dragged) << "the same rows as dragged over";
  // With nothing highlighted, from the top row.
  key(Qt::Key_Down);
  key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form->Selection->SelStartLine, top + 1);
  EXPECT_EQ(form->Selection->SelEndLine, top + 1);
}
