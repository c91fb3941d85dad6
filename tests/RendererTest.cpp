/*
 * Checks the page renderer pGetDataFromFilePerPage and the window layout. The tests cover clamping
 * the top line, placing the scroll thumb PictureScroll[2], the caption and chapter image taken
 * from headings, an empty text, a window too small for one line, the highlight hidden by every
 * render, and the layout stopping early in a short window.
 */
#include <QLabel>

#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusLines.h"
#include "platform/MaskShape.h"
#include "platform/Twips.h"
#include "selection/PageSelection.h"
#include "tests/support/MainWindowFixture.h"

using RendererTest = MainWindowFixture;

TEST_F(RendererTest, ClampsTheTopLineAndPlacesTheThumb) {
  openWindow();
  // The thumb moves by this much per page.
  const double pageStep = double(form->TrackLength) / form->PageCount;
  form->pLineNo = -40;
  form->pGetDataFromFilePerPage();
  EXPECT_EQ(form->pLineNo, 1);
  EXPECT_NEAR(Twips::Top(form->Scrolling->PictureScroll[2]), form->TrackTop, pageStep / form->LinesPerPage + 1);
  EXPECT_FALSE(form->EndOfTextShown);
  EXPECT_EQ(form->LabelButtom->text(), form->LabelButtom1->text());

  // A top line past the end clamps to the last line. The thumb then sits 30 twips above
  // PictureScroll[3], within one page step.
  form->pLineNo = Module1::DisplayLineCount() + 1000;
  form->pGetDataFromFilePerPage();
  EXPECT_EQ(form->pLineNo, Module1::DisplayLineCount());
  EXPECT_TRUE(form->EndOfTextShown);
  EXPECT_NEAR(Twips::Top(form->Scrolling->PictureScroll[2]),
              Twips::Top(form->Scrolling->PictureScroll[3]) - 30 - Twips::Height(form->Scrolling->PictureScroll[2]), pageStep);
}

TEST_F(RendererTest, CaptionFollowsTheLastHeadingOnOrAboveThePage) {
  openWindow();
  const int chapter2 = headingLine("Evangile de St Mathieu - Chapitre 2");
  ASSERT_GT(chapter2, 0);
  form->pLineNo = chapter2 + 3;  // inside chapter 2, its heading above the page
  form->pGetDataFromFilePerPage();
  EXPECT_EQ(form->LabelButtom->text(), "Evangile de St Mathieu - Chapitre 2");
  EXPECT_EQ(form->LabelButtom1->text(), "Evangile de St Mathieu - Chapitre 2");
  // With the heading halfway down the page, the chapter image shows. Two lines below it, with the
  // heading above the page, the image hides while the caption stays the same.
  form->pLineNo = chapter2 - form->LinesPerPage / 2;  // the heading shows on the page
  form->pGetDataFromFilePerPage();
  EXPECT_TRUE(form->ImageChapter->isVisible());
  EXPECT_EQ(form->LabelButtom->text(), "Evangile de St Mathieu - Chapitre 2");
  form->pLineNo = chapter2 + 2;
  form->pGetDataFromFilePerPage();
  EXPECT_FALSE(form->ImageChapter->isVisible());
  // The text's last page, reached from the first with no heading on it.
  const std::vector<QString>& lines = Module1::DisplayLines();
  form->pLineNo = Module1::DisplayLineCount() - 2;
  form->pGetDataFromFilePerPage();
  ASSERT_TRUE(form->EndOfTextShown);
  // The expected caption is the heading at or above the clamped top line.
  const QString lastChapter = CorpusLines::headingText(lines[CorpusLines::headingAtOrAbove(lines, form->pLineNo)]);
  EXPECT_EQ(form->LabelButtom->text(), lastChapter);
  EXPECT_EQ(form->LabelButtom1->text(), lastChapter);
}

TEST_F(RendererTest, RendersTheEmptyTextDuringLoad) {
  DisplayText empty;
  // An empty DisplayText is swapped in before opening and swapped back afterward, so later tests
  // get the real text. With nothing loaded, the top line is 0 and the end counts as shown.
  std::swap(Module1::Text, empty);
  openWindow();
  EXPECT_EQ(form->pLineNo, 0);
  EXPECT_TRUE(form->EndOfTextShown);
  std::swap(Module1::Text, empty);
}

TEST_F(RendererTest, APageTooSmallForOneLineNeverBringsTheWindowDown) {
  openWindow();
  // The page starts 1232 twips down and the bottom bar takes 300.
  for (double height : {2200.0, 2000.0, 1700.0}) {
    Twips::resize(form.get(), 9000, height);
    // The resize handler and a switch to large and back to small text recompute the lines per
    // page. Rendering and pressing the scroll area below and above must then run with one line or
    // fewer.
    form->TimerResize_Timer();
    form->Menus->mLarge_Click();
    form->Menus->mSmall_Click();
    EXPECT_LE(form->LinesPerPage, 1) << height;
    form->pLineNo = 50;
    form->pGetDataFromFilePerPage();
    form->Scrolling->CommandScroll_MouseDown(QPointF(0, 100000));
    form->Scrolling->CommandScroll_MouseUp();
    form->Scrolling->CommandScroll_MouseDown(QPointF(0, 0));
  }
  // At the smallest height the line count goes negative and there are no pages.
  EXPECT_LT(form->LinesPerPage, 0);
  EXPECT_EQ(form->PageCount, 0);
}

TEST_F(RendererTest, SelectionHiddenByEveryRender) {
  openWindow();
  // The jump highlight is shown first, so its hiding can only come from the render.
  form->Selection->ShowJumpHighlight();
  ASSERT_TRUE(form->Selection->Shape1->isVisible());
  form->pGetDataFromFilePerPage();
  EXPECT_FALSE(form->Selection->Shape1->isVisible());
}

TEST_F(RendererTest, AWindowTooShortForTheSidePanelStopsTheLayoutThere) {
  openWindow();
  const double dropLeft = Twips::Left(form->PictureDropChapList);
  const double badgeLeft = Twips::Left(form->Scrolling->ImageCrollTimer);
  // At 5000 twips tall the message area gets the full width, but the drop list and badge keep
  // their earlier lefts. At 8000 twips the layout reaches them and the drop list moves.
  Twips::resize(form.get(), 9000, 5000);
  form->LayoutWindow();
  EXPECT_EQ(Twips::Width(form->PictureMessages), 9000);  // placed before the side panel's interior
  EXPECT_EQ(Twips::Left(form->PictureDropChapList), dropLeft);
  EXPECT_EQ(Twips::Left(form->Scrolling->ImageCrollTimer), badgeLeft);
  Twips::resize(form.get(), 9000, 8000);
  form->LayoutWindow();
  EXPECT_NE(Twips::Left(form->PictureDropChapList), dropLeft);
}
