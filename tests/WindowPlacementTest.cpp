// Where the main window opens, how it is first drawn and what its state is at exit.
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "app/Moduleini.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "tests/support/MainWindowFixture.h"
#include "windowing/FrameFit.h"

class WindowPlacementTest : public MainWindowFixture {
 protected:
  // Reads the settings and shows the window as start-up does.
  void startWith(const QByteArray& settings) {
    folder.write("Lumivar.ini", settings);
    form = std::make_unique<Form1>();
    form->Form_Load();
    form->FillBookLists();
    form->ShowWithSavedState();
  }
};

TEST(Screen, FitIntoMovesAndShrinksIntoTheArea) {
  const QRect area(0, 30, 800, 570);
  struct Case {
    QRect wanted;
    QRect fitted;
  };
  const std::vector<Case> cases = {
      {{100, 100, 400, 300}, {100, 100, 400, 300}},  // already inside
      {{700, 500, 400, 300}, {400, 300, 400, 300}},  // over the right and bottom edges
      {{-50, 0, 400, 300}, {0, 30, 400, 300}},       // over the left and top edges
      {{66666, 99999, 1000, 900}, {0, 30, 800, 570}},  // from a larger screen
  };
  for (const Case& c : cases) EXPECT_EQ(Screen::fitInto(c.wanted, area), c.fitted);
}

TEST(FrameFit, AWindowShownPastTheWorkAreaIsBroughtWhollyIntoItFrameIncluded) {
  const QRect area = Screen::workArea();
  struct Case {
    QRect shownAt;
    bool moves;
    bool shrinks;
  };
  const std::vector<Case> cases = {
      {{area.left() + 10, area.top() + 20, 300, 200}, false, false},
      {{area.right() - 100, area.bottom() - 50, 300, 200}, true, false},
      {{area.left(), area.top(), area.width(), area.height()}, true, true},  // its frame is larger
      {{area.left(), area.top(), area.width() + 40, area.height() + 60}, true, true},
  };
  for (const Case& c : cases) {
    QWidget window;
    FrameFit::afterShowing(window);
    window.setGeometry(c.shownAt);
    window.show();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << c.shownAt.width();
    EXPECT_EQ(window.geometry().topLeft() != c.shownAt.topLeft(), c.moves) << c.shownAt.width();
    EXPECT_EQ(window.size() != c.shownAt.size(), c.shrinks) << c.shownAt.width();
  }
}

TEST_F(WindowPlacementTest, ASavedWindowFromALargerScreenOpensWhollyOnThisOne) {
  startWith("[Settings]\r\nForm1WS=0\r\nForm1W=9000\r\nForm1H=6000\r\nForm1L=1000000\r\nForm1T=-77777\r\n");
  const QRect area = Screen::workArea();
  EXPECT_TRUE(area.contains(form->geometry())) << area.width() << "x" << area.height();
  EXPECT_EQ(Twips::Width(form.get()), 9000);
  EXPECT_EQ(form->CurrentWindowState(), Form1::WindowStates::Normal);
  // The window cannot be made smaller than the settings' smallest size.
  form->resize(10, 10);
  EXPECT_GE(Twips::Width(form.get()), 7000 - Twips::perPixel());
  EXPECT_GE(Twips::Height(form.get()), 5300);
  // At that size the layout still runs to its end: the drop buttons follow the new width.
  form->LayoutWindow();
  const double scrollRight = Twips::Left(form->Scrolling->PictureScrollContainer) + Twips::Width(form->Scrolling->PictureScrollContainer);
  EXPECT_NEAR(Twips::Left(form->PictureDropChapList), scrollRight - Twips::Width(form->PictureDropChapList),
              Twips::perPixel());
}

TEST_F(WindowPlacementTest, TheFirstPageIsDrawnOnceAtTheFinalSizeBeforeShowing) {
  for (const char* state : {"0", "2"}) {
    startWith(QByteArray("[Settings]\r\nForm1WS=") + state + "\r\nTxtSze=Medium\r\n");
    EXPECT_EQ(form->PageFontSize, 13) << state;
    EXPECT_EQ(form->pLineNo, 1) << state;
    EXPECT_EQ(form->LabelButtom->text().left(22), "Evangile de St Mathieu") << state;
    // Laid out at the size shown: no second layout and page are on their way.
    EXPECT_FALSE(form->TimerResize->isActive()) << state;
    EXPECT_EQ(Twips::Width(form->PictureMessages), Twips::Width(form.get())) << state;
  }
}

TEST_F(WindowPlacementTest, AMaximizedWindowIsSavedAsMaximizedEvenWhenOnlyItsSizeSaysSo) {
  // Without a window manager a maximized window keeps the work area's size
  // while the platform reports it in the normal state.
  startWith("[Settings]\r\nForm1WS=0\r\n");
  struct Case {
    Form1::WindowStates shownAs;
    QSize size;
    Form1::WindowStates saved;
  };
  const QRect area = Screen::workArea();
  const std::vector<Case> cases = {
      {Form1::WindowStates::Maximized, area.size(), Form1::WindowStates::Maximized},
      {Form1::WindowStates::Maximized, area.size() - QSize(100, 100), Form1::WindowStates::Normal},
      {Form1::WindowStates::Normal, area.size(), Form1::WindowStates::Normal},
  };
  for (const Case& c : cases) {
    form->WindowState = c.shownAs;
    form->setGeometry(QRect(area.topLeft(), c.size));
    EXPECT_EQ(form->CurrentWindowState(), c.saved) << c.size.width();
  }
  form->WindowState = Form1::WindowStates::Maximized;
  form->setGeometry(area);
  QFile::remove(folder.file("Lumivar.ini"));
  Moduleini::SaveSettings(*form);
  EXPECT_EQ(folder.read("Lumivar.ini"), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
}

TEST_F(WindowPlacementTest, AWindowOpenedMaximizedIsRestoredToItsNormalSize) {
  startWith("[Settings]\r\nForm1WS=2\r\n");
  // The size saved, as far as the window fits in the work area, frame included.
  const QSize frame = form->frameGeometry().size() - form->geometry().size();
  const QSize normal =
      QSize(Twips::toPixels(12000), Twips::toPixels(8364)).boundedTo(Screen::workArea().size() - frame);
  EXPECT_EQ(form->NormalGeometry.size(), normal);
  // A window manager restores it to the size it was mapped with, the work area.
  form->setWindowState(Qt::WindowNoState);
  form->setGeometry(Screen::workArea());
  QCoreApplication::processEvents();
  EXPECT_EQ(form->size(), normal);
  EXPECT_EQ(form->CurrentWindowState(), Form1::WindowStates::Normal);
}

TEST_F(WindowPlacementTest, AtTheSmallestHeightTheLayoutRunsToItsEnd) {
  startWith("[Settings]\r\nForm1WS=0\r\nForm1W=5000\r\nForm1H=100\r\n");
  // The smallest height the settings allow, to the pixel.
  const double smallest = Twips::fromPixels(form->minimumHeight());
  EXPECT_GE(smallest, 5300);
  EXPECT_LT(smallest, 5300 + Twips::perPixel());
  for (const double height : {5300.0, smallest}) {
    ASSERT_TRUE(Twips::resize(form.get(), 9000, height));
    form->LayoutWindow();
    // The last steps ran: the drop buttons follow the width, the list
    // reaches down to the side panel's foot, the move arrows sit by the buttons.
    const double scrollRight = Twips::Left(form->Scrolling->PictureScrollContainer) + Twips::Width(form->Scrolling->PictureScrollContainer);
    EXPECT_NEAR(Twips::Left(form->PictureDropChapList), scrollRight - Twips::Width(form->PictureDropChapList),
                Twips::perPixel())
        << height;
    const BookmarksPanel& bookmarks = *form->Bookmarks;
    EXPECT_NEAR(Twips::Top(bookmarks.List2) + Twips::Height(bookmarks.List2),
                Twips::Height(form->PictureFinfBookmark) - 30, Twips::perPixel())
        << height;
    EXPECT_NEAR(Twips::Top(bookmarks.PictureList2Move[1]), Twips::Top(bookmarks.CommandBookmark) + 10,
                Twips::perPixel())
        << height;
    EXPECT_GE(Twips::Height(bookmarks.List2), 200) << height;
  }
}
