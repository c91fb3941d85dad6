/*
 * Exercises the main window's scrolling: arrows held and released through window-system mouse
 * events, paging clicks on the track, dragging the thumb, the wheel and keys, and which focused
 * widget lets page keys through. Each test sets pLineNo, the top line shown, and calls
 * pGetDataFromFilePerPage to lay that page out before acting. Results are read from pLineNo,
 * EndOfTextShown and the Scrolling panel's ArrowHeld and ThumbAtTop. A held arrow blocks inside
 * the press until the hold ends, so every release is put on a timer before the press is sent.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/Module1.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/ScrollBar.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"
#include "tests/support/MainWindowFixture.h"

class ScrollTest : public MainWindowFixture {
 protected:
  // Holds the button on a scroll arrow, as the window system reports it:
  // the press returns once the hold ends.
  void holdArrow(int index) {
    // The press goes to the form's window handle at the arrow's centre, mapped into form
    // coordinates, so it takes the window system's path rather than calling the handler.
    QWidget* arrow = form->Scrolling->PictureScroll[index];
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, arrow->mapTo(form.get(), arrow->rect().center()));
  }
  // Sent to the widget's own top-level window. While another window is application-modal, that
  // release can be blocked before it reaches the arrow.
  void releaseOver(QWidget& widget) {
    QTest::mouseRelease(widget.window()->windowHandle(), Qt::LeftButton, {},
                        widget.mapTo(widget.window(), widget.rect().center()));
  }
};

TEST_F(ScrollTest, HoldingTheDownArrowOnTheLastPageStaysOnTheLastLine) {
  openWindow();
  // Two lines before the end: holding down for 400 ms must stop at DisplayLineCount and go no
  // further.
  form->pLineNo = Module1::DisplayLineCount() - 2;
  form->pGetDataFromFilePerPage();
  // Queued before the press, because holdArrow returns only once the hold has ended.
  QTimer::singleShot(400, form.get(), [this] { releaseOver(*form->Scrolling->PictureScroll[3]); });
  holdArrow(3);
  EXPECT_EQ(form->pLineNo, Module1::DisplayLineCount());
  EXPECT_FALSE(form->Scrolling->ArrowHeld);
  const int afterRelease = form->pLineNo;
  // Events still pending after the hold are run; a stepping timer left over would move the line
  // here.
  QCoreApplication::processEvents();
  EXPECT_EQ(form->pLineNo, afterRelease);
}

// A release the arrow never gets, as the window is blocked by a message box
// shown meanwhile, still ends the hold.
TEST_F(ScrollTest, AReleaseBlockedByAMessageBoxEndsTheHold) {
  openWindow();
  form->pLineNo = 100;
  form->pGetDataFromFilePerPage();
  QWidget box;
  box.setWindowModality(Qt::ApplicationModal);
  box.resize(100, 100);
  // At 100 ms a modal widget appears, and the release is sent while it blocks the form.
  QTimer::singleShot(100, &box, [&] {
    box.show();
    releaseOver(*form->Scrolling->PictureScroll[3]);
  });
  // Without an end of its own the hold would last until the arrow's next release.
  QTimer::singleShot(3000, &box, [&] {
    box.close();
    // A fallback end at 3 s. The 2 s bound below shows the hold ended well before it.
    form->Scrolling->PictureScroll_MouseUp(3);
  });
  QElapsedTimer held;
  held.start();
  holdArrow(3);
  EXPECT_LT(held.elapsed(), 2000);
  EXPECT_FALSE(form->Scrolling->ArrowHeld);
  const int afterRelease = form->pLineNo;
  // Waits 100 ms to show that no stepping goes on after the hold.
  QTest::qWait(100);
  EXPECT_EQ(form->pLineNo, afterRelease);
}

TEST_F(ScrollTest, AnArrowPressMakesAtLeastOneStep) {
  openWindow();
  form->pLineNo = 100;
  form->pGetDataFromFilePerPage();
  QTimer::singleShot(0, form.get(), [this] { form->Scrolling->PictureScroll_MouseUp(1); });
  form->Scrolling->PictureScroll_MouseDown(1, Qt::LeftButton, QPointF(50, 50));
  EXPECT_EQ(form->pLineNo, 99);
}

TEST_F(ScrollTest, TrackPagesUntilTheEndOfTextShows) {
  openWindow();
  const double belowThumb = Twips::Top(form->Scrolling->PictureScroll[2]) + 1000;
  form->Scrolling->CommandScroll_MouseDown(QPointF(50, belowThumb));
  EXPECT_EQ(form->pLineNo, 1 + form->LinesPerPage);
  form->Scrolling->CommandScroll_MouseDown(QPointF(50, 0));  // above the thumb, close to the top
  EXPECT_EQ(form->pLineNo, 1);

  // With the end of the text on screen, a click below the thumb must not page further.
  form->pLineNo = Module1::DisplayLineCount() - 5;
  form->pGetDataFromFilePerPage();
  ASSERT_TRUE(form->EndOfTextShown);
  const int line = form->pLineNo;
  form->Scrolling->CommandScroll_MouseDown(QPointF(50, Twips::Top(form->Scrolling->PictureScroll[2]) + 10));
  EXPECT_EQ(form->pLineNo, line);
}

TEST_F(ScrollTest, ThumbAndTopLineMapBothWays) {
  openWindow();
  const int count = Module1::DisplayLineCount();
  // Lines from the top to the middle of the text. The round trip through the thumb position may be
  // off by one from rounding.
  for (int line : {1, count / 7, count / 3, count / 2}) {
    form->pLineNo = line;
    form->pGetDataFromFilePerPage();
    EXPECT_NEAR(form->Scrolling->LineForThumbTop(form->Scrolling->ThumbTopForLine()), line, 1) << line;
  }
}

TEST_F(ScrollTest, ThumbDragHasADeadZoneAndStopsAtTheTopEnd) {
  openWindow();
  const int middle = Module1::DisplayLineCount() / 3;
  form->pLineNo = middle;
  form->pGetDataFromFilePerPage();
  form->Scrolling->PictureScroll_MouseDown(2, Qt::LeftButton, QPointF(90, 100));
  // A move of 25 down from the press is inside the dead zone, so the top line holds.
  form->Scrolling->PictureScroll_MouseMove(2, Qt::LeftButton, QPointF(90, 125));
  EXPECT_EQ(form->pLineNo, middle);
  form->Scrolling->PictureScroll_MouseMove(2, Qt::LeftButton, QPointF(90, 400));
  EXPECT_GT(form->pLineNo, middle);
  const double expectedTop = Twips::Top(form->Scrolling->PictureScroll[2]);
  // After the drag the thumb's own top maps back to the shown line, within one.
  EXPECT_NEAR(form->Scrolling->LineForThumbTop(expectedTop), form->pLineNo, 1);

  form->pLineNo = 1;
  form->pGetDataFromFilePerPage();
  // In a long text the first line puts the thumb on its top pixel, against
  // the top end; in a short one a line moves it further.
  const bool thumbOnTopPixel = Twips::toPixels(Twips::Top(form->Scrolling->PictureScroll[2])) == Twips::toPixels(280);
  form->Scrolling->PictureScroll_MouseDown(2, Qt::LeftButton, QPointF(90, 100));
  form->Scrolling->PictureScroll_MouseMove(2, Qt::LeftButton, QPointF(90, -200));
  EXPECT_EQ(form->Scrolling->ThumbAtTop, thumbOnTopPixel);
  EXPECT_EQ(form->pLineNo, 1);
  form->Scrolling->PictureScroll_MouseMove(2, Qt::LeftButton, QPointF(90, -600));
  EXPECT_EQ(form->pLineNo, 1);
  // Moving back down below the press point clears ThumbAtTop.
  form->Scrolling->PictureScroll_MouseMove(2, Qt::LeftButton, QPointF(90, 50));
  EXPECT_FALSE(form->Scrolling->ThumbAtTop);
}

TEST_F(ScrollTest, WheelAndKeysMoveThePage) {
  openWindow();
  form->pLineNo = 100;
  form->pGetDataFromFilePerPage();
  const QPointF overPage = form->PictureMessages->geometry().center();
  QWheelEvent wheel(overPage, form->mapToGlobal(overPage), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(form.get(), &wheel);
  EXPECT_EQ(form->pLineNo, 106);
  // Focus goes to the page and the window is activated, and events are processed, before keys are
  // sent.
  form->PictureMessages->setFocus();
  form->activateWindow();
  QCoreApplication::processEvents();
  struct Case {
    int key;
    int line;
  };
  // The cases run in order on one page, so each expected line follows from the last: Down 106 to
  // 107, Up back to 106, PageDown by LinesPerPage, PageUp back, Home to 1.
  const std::vector<Case> cases = {{Qt::Key_Down, 107}, {Qt::Key_Up, 106},
                                   {Qt::Key_PageDown, 106 + form->LinesPerPage}, {Qt::Key_PageUp, 106},
                                   {Qt::Key_Home, 1}};
  for (const Case& c : cases) {
    QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
    QCoreApplication::sendEvent(form->PictureMessages, &key);
    EXPECT_EQ(form->pLineNo, c.line) << c.key;
  }
  // End is checked through EndOfTextShown, because its exact top line depends on the page height.
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QCoreApplication::sendEvent(form->PictureMessages, &end);
  EXPECT_TRUE(form->EndOfTextShown);
}

TEST_F(ScrollTest, PageKeysWorkWhateverHasTheKeyboardButTextBoxesAndAnOpenList) {
  openWindow();
  // The list is opened once before the loop, so every case runs with it open.
  form->PictureDropBooksList_Click();  // an open list, keyboard on it
  struct Case {
    QWidget* focus;
    bool pageMoves;
  };
  // Page keys move the page when a button or the page has focus, but not in the history box, the
  // timer box or the books list.
  const std::vector<Case> cases = {
      {form->Bookmarks->CommandBookmark, true},
      {form->PictureMessages, true},
      {form->Search->Text2, false},
      {form->Scrolling->TextScrollTimer, false},
      {form->ListBooks, false},
  };
  for (const Case& c : cases) {
    form->pLineNo = 100;
    form->pGetDataFromFilePerPage();
    // The widget is shown first so it can take focus; the assert then confirms focus landed there
    // before the key is sent.
    c.focus->show();
    c.focus->setFocus();
    ASSERT_EQ(form->focusWidget(), c.focus);
    QTest::keyClick(c.focus, Qt::Key_Down);
    EXPECT_EQ(form->pLineNo, c.pageMoves ? 101 : 100) << c.focus->metaObject()->className();
  }
}
