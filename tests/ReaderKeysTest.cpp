#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QWheelEvent>
#include <functional>

#include "corpus/CorpusLines.h"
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
    click(form->CommandBookmark);
    marked.push_back(form->pLineNo + 2);
  }
  ASSERT_EQ(form->List2->count(), 2);
  showFrom(QStringLiteral("Evangile de St Jean - Chapitre 1"));
  // A click on the first entry (as the window system makes it, focus
  // included) jumps; the keys then work the page.
  const QPoint entry(20, form->List2->visualItemRect(form->List2->item(0)).center().y());
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->List2->viewport()->mapTo(form.get(), entry));
  ASSERT_EQ(form->pLineNo, marked[0]);
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.held, CorpusLines::trimBlanks(line(marked[0]).mid(2)));
  key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form->PageFontSize, 13);
  key(Qt::Key_PageDown);
  EXPECT_GT(form->pLineNo, marked[0]);

  // Reached with Tab, the list keeps the keyboard: its arrows go through
  // the entries, each one shown on the page.
  form->List2->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Down);
  EXPECT_EQ(form->pLineNo, marked[1]);
  EXPECT_EQ(form->focusWidget(), form->List2);
}
