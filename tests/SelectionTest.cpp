/*
 * These tests drive the page's mouse selection through a fixture that opens the window and sends
 * presses, moves, releases and double presses at twip positions on its rows. They check the
 * resulting selection state: start and end lines, the picked word, the highlight band Shape1, and
 * the three icons next to it. Other checks cover the chapter label, the region repainted during a
 * drag, and that automatic scrolling and the chapter icon keep presses from selecting.
 * PaintRecorder accumulates paint regions through an event filter. Every test calls openWindow
 * first, and many then call showFrom to put a chapter heading at the top.
 */
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>

#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusLines.h"
#include "platform/MaskShape.h"
#include "selection/PageSelection.h"
#include "tests/PageMouse.h"

namespace {

const QString kChapter1 = QStringLiteral("Evangile de St Mathieu - Chapitre 1");

// Collects the regions a widget repaints.
class PaintRecorder : public QObject {
 public:
  // Recording starts only once the filter is installed, so paints queued before construction are
  // missed unless they were flushed first.
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    // Returning false lets the widget still handle and draw each paint.
    return false;
  }
};

}  // namespace

class SelectionTest : public PageMouseFixture {
 protected:
  // Only true when all three icons are shown; a single hidden icon makes it false.
  bool iconsShown() const {
    const PageSelection& selection = *form->Selection;
    return !selection.ImageCopy->isHidden() && !selection.ImageChaptCopy->isHidden() && !selection.ImagePaste->isHidden();
  }
};

TEST_F(SelectionTest, ADragSelectsTheRowsItPassedOverCompletely) {
  openWindow();
  // The drag ends on row 6, which it only entered, so the selection covers rows 3 to 5. That gives
  // a band three rows high, starting at x 50.
  press(400, rowY(3));
  move(500, rowY(4));
  move(600, rowY(6));
  release(600, rowY(6));
  EXPECT_EQ(form->Selection->SelStartLine, form->pLineNo + 3);
  // The search start follows the selection's first line.
  EXPECT_EQ(form->FindFromLine, form->pLineNo + 3);
  EXPECT_EQ(form->Selection->SelEndLine, form->pLineNo + 5);
  EXPECT_DOUBLE_EQ(form->Selection->Shape1->geometry().height(), 3.0 * form->LineHeight);
  EXPECT_DOUBLE_EQ(form->Selection->Shape1->geometry().left(), 50);
  EXPECT_TRUE(iconsShown());
  // The icons sit at the right end of the band's top row, Paste last.
  const PaintedButton* paste = form->Selection->ImagePaste;
  // The tolerance of 15 twips is about one pixel.
  EXPECT_NEAR(Twips::Left(paste) + Twips::Width(paste), form->PaintedPage.textRight() - 50, 15);

  press(400, rowY(6));
  move(400, rowY(5));
  // The drag goes upward from row 6 to row 3, so the selection collapses to the pressed row alone:
  // a band one row high, and no icons.
  release(400, rowY(3));
  EXPECT_EQ(form->Selection->SelStartLine, form->pLineNo + 6);
  EXPECT_EQ(form->Selection->SelEndLine, form->Selection->SelStartLine);
  EXPECT_TRUE(form->Selection->Shape1->isVisible());
  EXPECT_DOUBLE_EQ(form->Selection->Shape1->geometry().height(), form->LineHeight);
  EXPECT_FALSE(iconsShown());

  // A single click shows a band across the row and no icons; left of the
  // text it anchors at the text's start.
  press(20, rowY(2));
  release(20, rowY(2));
  EXPECT_EQ(form->Selection->SelEndLine, form->pLineNo + 2);
  EXPECT_DOUBLE_EQ(form->Selection->Shape1->geometry().top(), 2.0 * form->LineHeight);
  // The press at x 20 lies left of the text, so the anchor moves to 100, where the text starts.
  EXPECT_DOUBLE_EQ(form->Selection->SelAnchorX, 100);
  EXPECT_FALSE(iconsShown());
}

TEST_F(SelectionTest, MovesInThePressedRowAlternateBetweenItsTwoShapes) {
  openWindow();
  press(1000, rowY(2));
  move(1400, rowY(2) + 10);
  const double top = 2.0 * form->LineHeight;
  // The pointer is 10 twips below the row's top edge, so the band spans the row and is as high as
  // that offset.
  EXPECT_NEAR(form->Selection->Shape1->geometry().height(), rowY(2) + 10 - top, 1);  // band across the row, part high
  move(1500, rowY(2));
  // Back at the row's y, the band runs from the press at 1000 to the pointer at 1500, one line
  // high.
  EXPECT_EQ(form->Selection->Shape1->geometry(), QRectF(1000, top, 500, form->LineHeight));  // press to pointer
  move(900, rowY(2));  // left of the press: the band keeps its width
  release(900, rowY(2));
  EXPECT_EQ(form->Selection->SelEndLine, form->Selection->SelStartLine);
  EXPECT_TRUE(iconsShown());
}

TEST_F(SelectionTest, APressOnAHeadingRowNamesItsChapter) {
  openWindow();
  showFrom("Evangile de St Mathieu - Chapitre 2");
  form->pLineNo -= 3;  // chapter 1's last lines above the heading
  form->pGetDataFromFilePerPage();
  // Row 1 is above the chapter 2 heading, so the press names chapter 1. Row 3 names chapter 2.
  press(500, rowY(1));
  release(500, rowY(1));
  EXPECT_EQ(form->LabelButtom->text(), kChapter1);
  press(500, rowY(3));
  release(500, rowY(3));
  EXPECT_EQ(form->LabelButtom->text(), "Evangile de St Mathieu - Chapitre 2");
}

TEST_F(SelectionTest, ADoublePressPicksTheWordUnderThePointer) {
  if (!fullTextEmbedded()) GTEST_SKIP() << "the full text was not embedded in this build";
  openWindow();
  showFrom(kChapter1);
  // The verse is two lines below the top display line, after the heading and a blank line, as the
  // next assertion checks.
  const int verse1 = form->pLineNo + 2;
  const QString& text = line(verse1);
  ASSERT_TRUE(text.startsWith("1. Généalogie de Jésus-Christ, fils de David"));
  const double y = rowY(rowOf(verse1));
  doublePress(spanOf(text, "Christ").middle(), y);
  EXPECT_EQ(form->Selection->PickedWord, "Christ");
  // The band covers "Christ," as printed, give or take a pixel.
  const QRectF band = form->Selection->Shape1->geometry();
  EXPECT_NEAR(band.left(), spanOf(text, "Christ,").left, 15);
  EXPECT_NEAR(band.right(), spanOf(text, "Christ,").right, 15);
  // The band's top is the row index times LineHeight.
  EXPECT_DOUBLE_EQ(band.top(), rowOf(verse1) * double(form->LineHeight));
  EXPECT_TRUE(form->Selection->Shape1->isVisible());
  EXPECT_TRUE(iconsShown());

  doublePress(spanOf(text, "d'Abraham").middle(), y);
  EXPECT_EQ(form->Selection->PickedWord, "d'Abraham");
  EXPECT_NEAR(form->Selection->Shape1->geometry().right(), spanOf(text, "d'Abraham.").right, 15);
}

TEST_F(SelectionTest, WithoutAWordTheRowStaysSelected) {
  openWindow();
  showFrom(kChapter1);
  const int verse1 = form->pLineNo + 2;
  const QString& text = line(verse1);
  // The right edge of everything from index 2 onward is where the printed row ends.
  const double lineEnd = spanOf(text, text.mid(2)).right;
  // Past the row's end by more than 50 twips, on the verse number, on a heading.
  for (const auto& [x, row] : {std::pair{lineEnd + 70, rowOf(verse1)}, std::pair{110.0, rowOf(verse1)},
                               std::pair{500.0, 0}}) {
    doublePress(x, rowY(row));
    EXPECT_TRUE(form->Selection->PickedWord.isEmpty()) << x;
    EXPECT_EQ(form->Selection->Shape1->geometry(),
              QRectF(50, row * double(form->LineHeight), Twips::Left(form->Scrolling->PictureScrollContainer), form->LineHeight));
    EXPECT_TRUE(form->Selection->Shape1->isVisible());
    EXPECT_TRUE(iconsShown());
  }
  // Within 50 twips of the end the last word is picked.
  doublePress(lineEnd + 30, rowY(rowOf(verse1)));
  EXPECT_FALSE(form->Selection->PickedWord.isEmpty());
  // An empty row keeps the band of the press and shows no icons.
  doublePress(500, rowY(1));
  EXPECT_TRUE(form->Selection->PickedWord.isEmpty());
  EXPECT_TRUE(form->Selection->Shape1->isVisible());
  EXPECT_FALSE(iconsShown());
}

TEST_F(SelectionTest, AutomaticScrollingDisablesSelection) {
  openWindow();
  showFrom(kChapter1);
  doublePress(spanOf(line(form->pLineNo + 2), "de").middle(), rowY(2));
  ASSERT_FALSE(form->Selection->PickedWord.isEmpty());
  const int selected = form->Selection->SelStartLine;
  // A one-minute interval keeps Timer3 active but unfired during the drag. The drag must then
  // clear the picked word and hide the band, and leave SelStartLine as it was.
  form->Scrolling->Timer3->start(60000);
  press(500, rowY(5));
  move(500, rowY(8));
  release(500, rowY(8));
  EXPECT_TRUE(form->Selection->PickedWord.isEmpty());
  EXPECT_FALSE(form->Selection->Shape1->isVisible());
  EXPECT_EQ(form->Selection->SelStartLine, selected);
  // Stopping the timer keeps it from firing after the test.
  form->Scrolling->Timer3->stop();
}

TEST_F(SelectionTest, ADragRepaintsNoMoreThanTheHighlight) {
  openWindow();
  press(400, rowY(2));
  move(500, rowY(3));
  // Flushing events here drains the paints caused by the first move, so the recorder sees only
  // those from rows 4 to 9.
  QCoreApplication::processEvents();
  PaintRecorder recorder(page());
  for (int row = 4; row <= 9; ++row) {
    move(500, rowY(row));
    QCoreApplication::processEvents();
  }
  ASSERT_FALSE(recorder.painted.isEmpty());
  // The band is converted to pixels and widened by one pixel on each side to absorb rounding.
  const QRect band = form->Selection->Shape1->pixels().toAlignedRect().adjusted(-1, -1, 1, 1);
  EXPECT_TRUE(band.contains(recorder.painted.boundingRect())) << recorder.painted.boundingRect().height();
  release(500, rowY(9));
}

TEST_F(SelectionTest, TheChapterIconTakesPressesAndPassesMoves) {
  openWindow();
  showFrom(kChapter1);
  ASSERT_TRUE(form->ImageChapter->isVisible());
  const QPointF middle(form->ImageChapter->width() / 2.0, form->ImageChapter->height() / 2.0);
  send(form->ImageChapter, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
  send(form->ImageChapter, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
  // A press and release on the chapter icon starts no selection and leaves the band hidden.
  EXPECT_FALSE(form->Selection->Shape1->isVisible());
  EXPECT_FALSE(form->Selection->Selecting);
  form->Menus->LabelMenu_MouseMove(0);
  ASSERT_TRUE(form->Menus->Picture4->isVisible());
  // A move over the chapter icon reaches the menus and hides Picture4, which LabelMenu_MouseMove
  // had just shown.
  send(form->ImageChapter, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(form->Menus->Picture4->isVisible());
}

// The closing decoration prints its motto in italic; the rows above it were
// printed upright and are measured so.
TEST_F(SelectionTest, OnTheLastPageRowsAreMeasuredInTheFontTheyWerePrintedIn) {
  openWindow();
  // Twelve lines before the end places the closing decoration on the page.
  form->pLineNo = Module1::DisplayLineCount() - 12;
  form->pGetDataFromFilePerPage();
  ASSERT_TRUE(form->EndOfTextShown);
  // The longest verse row on the page, and its last word made of letters only.
  int verse = 0;
  for (int i = form->pLineNo; i <= Module1::DisplayLineCount(); ++i)
    if (CorpusLines::isVerseStart(line(i)) && (verse == 0 || line(i).size() > line(verse).size())) verse = i;
  ASSERT_GT(verse, 0);
  const QString& text = line(verse);
  QString word;
  // Only candidates made of letters alone qualify, so no mark is glued to the word and the band
  // should cover the word exactly. The word must also occur only once from index 2 on, so spanOf
  // and the double press refer to the same place. The last such candidate is kept.
  for (const QString& candidate : text.mid(2).split(u' ', Qt::SkipEmptyParts)) {
    if (std::all_of(candidate.begin(), candidate.end(), [](QChar c) { return c.isLetter(); }) &&
        text.indexOf(candidate, 2) == text.lastIndexOf(candidate))
      word = candidate;
  }
  ASSERT_FALSE(word.isEmpty()) << text.toStdString();
  const Span printed = spanOf(text, word);
  doublePress(printed.middle(), rowY(rowOf(verse)));
  EXPECT_EQ(form->Selection->PickedWord, word);
  // The band covers the word as printed, give or take a pixel.
  EXPECT_NEAR(form->Selection->Shape1->geometry().left(), printed.left, 15);
  EXPECT_NEAR(form->Selection->Shape1->geometry().right(), printed.right, 15);
}
