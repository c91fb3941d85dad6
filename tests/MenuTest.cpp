/*
 * Drives the main window's menu bar, checking each drop panel's size and place in twips, its row
 * captions and what a click on a row does. The helpers call the MenuBar handlers in the order a
 * user's mouse would: hover the title, hover the row, then click it. A row only makes sense once
 * its title's panel is open and filled. Dialogs land in the fixture's dialogs.shown list, which
 * the tests count. The last test sends real mouse events through QTest to prove the widgets reach
 * those same handlers.
 */
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "chrome/ScrollBar.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "platform/EventLabel.h"
#include "platform/ShapeBox.h"
#include "platform/Twips.h"
#include "tests/support/MainWindowFixture.h"

class MenuTest : public MainWindowFixture {
 protected:
  // Blank labels are skipped, so a panel with three rows compares equal to a list of three
  // captions.
  QStringList rowCaptions() const {
    QStringList captions;
    for (QLabel* caption : form->Menus->Label7)
      if (!caption->text().isEmpty()) captions << caption->text();
    return captions;
  }
  // Returns -1 when no row carries the caption, which clickRow turns into a failure that names it.
  int rowIndex(const QString& caption) const {
    for (int i = 0; i < MenuBar::kMenuRows; ++i)
      if (form->Menus->Label7[i]->text() == caption) return i;
    return -1;
  }
  // ASSERT_GE in a void helper returns from the helper only, so the calling test goes on and its
  // later checks report the follow-on failures.
  void clickRow(int title, const QString& caption) {
    form->Menus->LabelMenu_MouseMove(title);
    const int row = rowIndex(caption);
    ASSERT_GE(row, 0) << caption.toStdString();
    form->Menus->ImageMenu_MouseMove(row);
    form->Menus->ImageMenu_Click(row);
  }
};

TEST_F(MenuTest, PanelsOpenOnHoverAndReplaceEachOther) {
  openWindow();
  struct Case {
    int title;
    double height;
    double width;
    QStringList rows;
  };
  // Each case holds the title's expected panel height and width in twips, and its row captions in
  // order.
  const std::vector<Case> cases = {
      {0, 2060, 3240,
       {"Copy Text to Clipboard", "Save to HTML File", "Save to Text File", "Notes", "Jump to Quillbox", "About"}},
      {1, 1070, 2040, {"Text Size", "Search Logs", "Scroll"}},
      {2, 740, 2740, {"Our Lady of Orvanne", "Our Lady Messages"}},
  };
  // There is no CloseMenus between cases, so hovering another title must resize and refill the one
  // Picture4 panel in place.
  for (const Case& c : cases) {
    form->Menus->LabelMenu_MouseMove(c.title);
    EXPECT_EQ(form->Menus->OpenMenuIndex, c.title);
    EXPECT_TRUE(form->Menus->Picture4->isVisible());
    EXPECT_EQ(Twips::Height(form->Menus->Picture4), c.height);
    EXPECT_EQ(Twips::Width(form->Menus->Picture4), c.width);
    EXPECT_EQ(Twips::Left(form->Menus->Picture4), Twips::Left(form->Menus->LabelMenu[c.title]));
    // Picture6 is expected 30 twips right of the panel's left edge, wherever the panel moves.
    EXPECT_EQ(Twips::Left(form->Menus->Picture6), Twips::Left(form->Menus->Picture4) + 30);
    EXPECT_EQ(rowCaptions(), c.rows);
    // The hovered title gets a box frame while its panel is open.
    EXPECT_EQ(form->Menus->LabelMenu[c.title]->frameShape(), QFrame::Box);
    // Only the first title's panel shows the save check box. Only the second's shows the arrow,
    // and that panel's first row opens a sub-panel in the next test.
    EXPECT_EQ(form->Menus->CheckSaveBook->isVisible(), c.title == 0);
    EXPECT_EQ(form->Menus->ImageMenuArrow->isVisible(), c.title == 1);
  }
  form->Menus->CloseMenus();
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
  // 999 is the value OpenMenuIndex takes when no panel is open.
  EXPECT_EQ(form->Menus->OpenMenuIndex, 999);
}

TEST_F(MenuTest, TextSizeRowOpensTheSubPanelBesideTheViewPanel) {
  openWindow();
  form->Menus->LabelMenu_MouseMove(1);
  form->Menus->ImageMenu_MouseMove(0);
  // Hovering row 0 of the second title's panel opens Picture5 without a click.
  ASSERT_TRUE(form->Menus->Picture5->isVisible());
  // The sub-panel sits 30 twips below the panel's top and flush with its right edge, so its left
  // equals the panel's left plus the panel's width.
  EXPECT_EQ(Twips::Top(form->Menus->Picture5), Twips::Top(form->Menus->Picture4) + 30);
  EXPECT_EQ(Twips::Left(form->Menus->Picture5),
            Twips::Left(form->Menus->Picture4) + Twips::Width(form->Menus->Picture4));
  // Clicking that row leaves the main panel open.
  form->Menus->ImageMenu_Click(0);
  EXPECT_TRUE(form->Menus->Picture4->isVisible());
  form->Menus->ImageMenu_MouseMove(1);
  // Moving to row 1 closes the sub-panel and moves the highlight shape from row 0 to row 1.
  EXPECT_FALSE(form->Menus->Picture5->isVisible());
  EXPECT_TRUE(form->Menus->ShapeMenu[1]->isVisible());
  EXPECT_FALSE(form->Menus->ShapeMenu[0]->isVisible());
  form->Menus->ImageMenu_MouseMove(4);  // below the View panel's rows: no reaction
  EXPECT_TRUE(form->Menus->ShapeMenu[1]->isVisible());
}

TEST_F(MenuTest, SaveScopeBoxesExcludeEachOther) {
  openWindow();
  form->Menus->LabelMenu_MouseMove(0);
  form->Menus->CheckSaveBook->click();
  form->Menus->CheckSaveChapter->click();
  EXPECT_TRUE(form->Menus->CheckSaveChapter->isChecked());
  EXPECT_FALSE(form->Menus->CheckSaveBook->isChecked());
  form->Menus->CheckSaveBook->click();
  EXPECT_TRUE(form->Menus->CheckSaveBook->isChecked());
  EXPECT_FALSE(form->Menus->CheckSaveChapter->isChecked());
  form->Menus->CheckSaveBook->click();
  EXPECT_FALSE(form->Menus->CheckSaveBook->isChecked());
  EXPECT_FALSE(form->Menus->CheckSaveChapter->isChecked());
}

TEST_F(MenuTest, QuillboxIsReportedWhenMissingAndStartedWhenPresent) {
  openWindow();
  // With no helper program in the test folder yet, the click closes the panel and exactly one
  // dialog reports it.
  clickRow(0, "Jump to Quillbox");
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "Quillbox.exe Not Found. Download Quillbox (Notes Management Freeware) from the Web Site and put a Copy in "
            "the same Folder where you are running the Lumivar.");
  EXPECT_EQ(dialogs.shown[0].title, "Quillbox - Notes Management Freeware");

  const QString marker = folder.file("started");
  // Writes a shell script under the name the menu looks for. The script creates the marker file,
  // so that file's existence proves the program ran.
  folder.write("Quillbox", ("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
  QFile::setPermissions(folder.file("Quillbox"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  clickRow(0, "Jump to Quillbox");
  // The program runs on its own, so the test polls up to 100 times at 20 ms, about 2 s, instead of
  // checking once.
  for (int i = 0; i < 100 && !QFile::exists(marker); ++i) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(marker));
  // The count stays at one, so a found program raises no dialog.
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(MenuTest, NotesAndDocumentRowsOpenTheirWindows) {
  openWindow();
  clickRow(0, "Notes");
  ASSERT_TRUE(form->NotesWindow);
  EXPECT_TRUE(form->NotesWindow->isVisible());
  EXPECT_EQ(form->NotesWindow->windowTitle(), "Notes");
  form->NotesWindow->Text1->setPlainText("unsaved");
  clickRow(0, "Notes");  // a fresh window, the unsaved text dropped
  EXPECT_TRUE(form->NotesWindow->Text1->toPlainText().isEmpty());

  // Each document row writes its own HTML file into the test folder, and the documents window
  // takes that document's title.
  clickRow(2, "Our Lady of Orvanne");
  ASSERT_TRUE(form->DocumentsWindow);
  EXPECT_EQ(form->DocumentsWindow->windowTitle(), " Overview of Orvanne");
  EXPECT_TRUE(folder.exists("OrvanneOverview.html"));
  clickRow(2, "Our Lady Messages");
  EXPECT_EQ(form->DocumentsWindow->windowTitle(), " Orvanne Messages");
  EXPECT_TRUE(folder.exists("OrvanneMessages.html"));
}

TEST_F(MenuTest, PointingAtThePageClosesThePanel) {
  openWindow();
  form->Menus->LabelMenu_MouseMove(2);
  // Emits the page picture's mouseMove signal directly, at (500, 500) with no button held.
  emit form->PictureMessages->mouseMove(Qt::NoButton, QPointF(500, 500));
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
}

TEST_F(MenuTest, MouseEventsReachTheHandlers) {
  openWindow();
  QTest::mouseMove(form->Menus->LabelMenu[2], QPoint(5, 5));
  EXPECT_EQ(form->Menus->OpenMenuIndex, 2);
  // Clicks row 1 of the third title's panel at a point inside its image. This opens the second
  // document and closes the menu, so OpenMenuIndex is back to 999.
  QTest::mouseClick(form->Menus->ImageMenu[1], Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_TRUE(form->DocumentsWindow);
  EXPECT_EQ(form->DocumentsWindow->windowTitle(), " Orvanne Messages");
  EXPECT_EQ(form->Menus->OpenMenuIndex, 999);

  const int before = form->pLineNo;
  // The point is 40 pixels below PictureScroll[2]'s bottom edge, inside CommandScroll. A press
  // there must move the page down by LinesPerPage lines.
  const QPoint belowThumb(5, form->Scrolling->PictureScroll[2]->y() + form->Scrolling->PictureScroll[2]->height() + 40);
  QTest::mousePress(form->Scrolling->CommandScroll, Qt::LeftButton, {}, belowThumb);
  QTest::mouseRelease(form->Scrolling->CommandScroll, Qt::LeftButton, {}, belowThumb);
  EXPECT_EQ(form->pLineNo, before + form->LinesPerPage);
}
