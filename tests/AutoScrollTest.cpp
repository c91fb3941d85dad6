/*
 * Tests the automatic scrolling. The first start runs the page ahead and back, then settles on a
 * 2000 ms delay, unless fewer than 25 lines follow. The tests also cover how the delay box clamps
 * or keeps what is typed, one-line ticks in either direction, and pausing and stopping with the
 * badge.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "app/Module1.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "tests/support/MainWindowFixture.h"

using AutoScrollTest = MainWindowFixture;

TEST_F(AutoScrollTest, FirstStartRunsAheadComesBackAndGoesOnAt2000) {
  openWindow();
  form->pLineNo = 40;
  form->pGetDataFromFilePerPage();
  int highest = 0;
  QTimer watch;
  // A 1 ms timer samples pLineNo while StartAutoScroll runs. Seeing 60 or more from a start at 40
  // shows the first start spins the event loop and runs at least 20 lines ahead before it comes
  // back.
  QObject::connect(&watch, &QTimer::timeout, [&] { highest = std::max(highest, form->pLineNo); });
  watch.start(1);
  form->Scrolling->StartAutoScroll();
  EXPECT_GE(highest, 60);
  EXPECT_EQ(form->pLineNo, 40);
  EXPECT_EQ(form->Scrolling->TextScrollTimer->text(), "2000");
  EXPECT_EQ(form->Scrolling->Timer3->interval(), 2000);
  EXPECT_TRUE(form->Scrolling->Timer3->isActive());
  // AutoScrollPrimed records that the first run has happened; other tests set it to skip that run.
  EXPECT_TRUE(form->Scrolling->AutoScrollPrimed);
  EXPECT_TRUE(form->Scrolling->ImageCrollTimer->isVisible());
  EXPECT_TRUE(form->Scrolling->mScrollDown->isChecked());
}

TEST_F(AutoScrollTest, FirstStartEndsWhenFewerThan25LinesFollow) {
  openWindow();
  // Five lines before the end, and the end itself, both leave fewer than 25 lines: the page does
  // not move, yet the delay is set and the flag is raised.
  for (int start : {Module1::DisplayLineCount() - 5, Module1::DisplayLineCount()}) {
    // The flag is cleared on each round so that each start is a first start again.
    form->Scrolling->AutoScrollPrimed = false;
    form->pLineNo = start;
    form->pGetDataFromFilePerPage();
    form->Scrolling->StartAutoScroll();
    EXPECT_EQ(form->pLineNo, start);
    EXPECT_EQ(form->Scrolling->TextScrollTimer->text(), "2000");
    EXPECT_TRUE(form->Scrolling->AutoScrollPrimed);
    form->Scrolling->mStopScroll_Click();
  }
}

TEST_F(AutoScrollTest, DelayBoxKeepsItsValueWithinRange) {
  openWindow();
  form->Scrolling->AutoScrollPrimed = true;
  form->Scrolling->StartAutoScroll();
  struct Case {
    QString typed;
    QString shown;
    bool ticking;
  };
  // Over the range clamps to 65000, and empty or negative gives 1. Text kept as typed either still
  // yields a delay and keeps ticking ("12x", " 2e1x"), or yields none and stops the timer ("abc",
  // "+.5", ".e3").
  const std::vector<Case> cases = {{"70000", "65000", true}, {"", "1", true}, {"-5", "1", true},
                                   {"abc", "abc", false},    {"12x", "12x", true}, {"300", "300", true},
                                   {" 2e1x", " 2e1x", true}, {"+.5", "+.5", false}, {".e3", ".e3", false}};
  for (const Case& c : cases) {
    form->Scrolling->TextScrollTimer->setText(c.typed);
    EXPECT_EQ(form->Scrolling->TextScrollTimer->text(), c.shown) << c.typed.toStdString();
    EXPECT_EQ(form->Scrolling->Timer3->isActive(), c.ticking) << c.typed.toStdString();
  }
}

TEST_F(AutoScrollTest, TicksMoveOneLineAndScrollUpAtTheTopStaysThere) {
  openWindow();
  form->Scrolling->AutoScrollPrimed = true;
  form->pLineNo = 10;
  form->Scrolling->StartAutoScroll();
  form->Scrolling->Timer3_Timer();
  form->Scrolling->Timer3_Timer();
  EXPECT_EQ(form->pLineNo, 12);
  form->pLineNo = 1;
  form->Scrolling->mScrollUp_Click();
  EXPECT_EQ(form->Scrolling->AutoScrollStep, -1);
  EXPECT_TRUE(form->Scrolling->mScrollUp->isChecked());
  EXPECT_FALSE(form->Scrolling->mScrollDown->isChecked());
  for (int i = 0; i < 3; ++i) form->Scrolling->Timer3_Timer();
  form->pGetDataFromFilePerPage();
  EXPECT_EQ(form->pLineNo, 1);
}

TEST_F(AutoScrollTest, BadgePausesAndADoubleClickStops) {
  openWindow();
  form->Scrolling->AutoScrollPrimed = true;
  form->Scrolling->StartAutoScroll();
  // MouseDown pauses the timer and MouseUp resumes it. After a double-click, the release that
  // follows must not resume it.
  form->Scrolling->ImageCrollTimer_MouseDown(Qt::LeftButton);
  EXPECT_FALSE(form->Scrolling->Timer3->isActive());
  form->Scrolling->ImageCrollTimer_MouseUp();
  EXPECT_TRUE(form->Scrolling->Timer3->isActive());
  form->Scrolling->ImageCrollTimer_DblClick();
  form->Scrolling->ImageCrollTimer_MouseUp();  // the release that ends the double-click
  EXPECT_FALSE(form->Scrolling->Timer3->isActive());
  EXPECT_FALSE(form->Scrolling->ImageCrollTimer->isVisible());
  EXPECT_FALSE(form->Scrolling->TextScrollTimer->isVisible());
  EXPECT_FALSE(form->Scrolling->mScrollDown->isChecked());
}
