// Selection on the printed page, by geometry: a press picks the row under the
// pointer, a drag stretches the highlight over rows or part of one row, and
// a double press picks the word under the pointer.
#include "selection/PageSelection.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusLines.h"
#include "platform/MaskShape.h"
#include "platform/Twips.h"
#include "selection/WordPick.h"

namespace {

constexpr double kIconsBelowBandTop = 10;
constexpr double kIconGap = 50;

}  // namespace

// A band over whole rows runs from its left margin to the scroll bar.
double PageSelection::RowBandWidth() const { return Twips::Left(window_.Scrolling->PictureScrollContainer); }

void PageSelection::ShowRowBand(double top, double height) {
  Shape1->setGeometry(PageLayout::kBandLeft, top, RowBandWidth(), height);
  Shape1->setVisible(true);
}

void PageSelection::ShowRowHighlight(int row, int rows) {
  const PageLayout& layout = window_.PaintedPage;
  ShowRowBand(layout.bandTop(row), layout.bandTop(rows));
}

void PageSelection::ShowJumpHighlight() { ShowRowBand(0, window_.PaintedPage.lineHeight() + 50); }

// What Locate marks on the found line at the top of the page: the place of
// its first two characters (the verse number), measured in the page font,
// the one the line's text was printed in.
void PageSelection::ShowVerseNumberHighlight() {
  PictureBox& page = *page_;
  const PageLayout& layout = window_.PaintedPage;
  const PictureBox::FontStyle printing = page.fontStyle();
  if (!layout.rows().empty()) page.setFontStyle(layout.rows().front().fonts.text);
  const QString& line = CorpusLines::lineAt(Module1::DisplayLines(), window_.pLineNo);
  const double width = page.TextWidth(line.left(CorpusLines::kVerseNumberLength));
  page.setFontStyle(printing);
  Shape1->setGeometry(PageLayout::kTextLeft, 0, width, layout.lineHeight());
  Shape1->setVisible(true);
}

void PageSelection::PictureMessages_MouseDown(QPointF at) {
  PickedWord.clear();
  window_.ListBooks->hide();
  window_.ListChapters->hide();
  HideSelection();
  // Automatic scrolling moves the rows away under the pointer.
  if (window_.Scrolling->Timer3->isActive()) return;
  const QRectF band = Shape1->geometry();
  Shape1->setGeometry(at.x(), at.y(), band.width(), band.height());
  Selecting = true;
  const std::optional<int> row = window_.PaintedPage.bandAt(at.y(), Twips::Top(window_.PictureButtom));
  if (!row) return;
  ShowRowHighlight(*row);
  SelAnchorX = std::max(at.x(), PageLayout::kTextLeft);
  SelStartLine = window_.FindFromLine = window_.pLineNo + *row;
  const std::vector<QString>& lines = Module1::DisplayLines();
  if (const int heading = CorpusLines::headingAtOrAbove(lines, SelStartLine))
    window_.SetChapterCaption(CorpusLines::headingText(lines[heading]));
}

// Within the pressed row successive moves alternate between a partial-height
// band across the row and a one-row band from the press to the pointer;
// below the pressed row the band spans the page and follows the pointer down.
// (Menus close on every move over the page, pressed or not: see Form1::connectEvents.)
void PageSelection::PictureMessages_MouseMove(Qt::MouseButtons buttons, QPointF at) {
  if (window_.Scrolling->Timer3->isActive() || buttons != Qt::LeftButton || !Selecting) return;
  const int rowHeight = window_.PaintedPage.lineHeight();
  QRectF band = Shape1->geometry();
  if (band.height() < rowHeight) {
    band.setHeight(rowHeight);
    band.moveLeft(SelAnchorX);
    if (at.x() < SelAnchorX) {
      Shape1->setGeometry(band.left(), band.top(), band.width(), band.height());
      return;
    }
    band.setWidth(at.x() - SelAnchorX);
  } else {
    if (at.y() < band.top()) return;
    band.setHeight(at.y() - band.top());
  }
  if (band.height() > rowHeight) {
    band.setWidth(RowBandWidth());
    band.moveLeft(PageLayout::kBandLeft);
  }
  Shape1->setGeometry(band.left(), band.top(), band.width(), band.height());
  Shape1->setVisible(true);
  PlaceSelectionIcons();
}

// The row under the pointer at release is not selected: a drag selects the
// rows it passed over completely, a release in the pressed row that row alone.
void PageSelection::PictureMessages_MouseUp(QPointF at) {
  Selecting = false;
  if (window_.Scrolling->Timer3->isActive()) return;
  const PageLayout& layout = window_.PaintedPage;
  const std::optional<int> row = layout.bandAt(at.y(), Twips::Top(window_.PictureButtom));
  if (!row) return;
  const QRectF band = Shape1->geometry();
  const int pressedRow = static_cast<int>(band.top() / layout.lineHeight());
  if (*row < pressedRow) {
    SelEndLine = SelStartLine;
    HideSelectionIcons();
    return;
  }
  Shape1->setGeometry(band.left(), band.top(), band.width(), layout.bandTop(std::max(*row - pressedRow, 1)));
  SelEndLine = std::max(window_.pLineNo + *row - 1, SelStartLine);
}

// The press before it chose the row and the anchor. Without a word (a
// heading, a verse number, a press past the row's end) the row stays
// selected with its icons.
void PageSelection::PictureMessages_DblClick() {
  if (window_.Scrolling->Timer3->isActive()) return;
  const QString& line = CorpusLines::lineAt(Module1::DisplayLines(), SelStartLine);
  if (line.isEmpty()) return;
  PickedWord.clear();
  if (!CorpusLines::isHeading(line)) {
    const PrintedRow printed = window_.PaintedPage.measured(SelStartLine, *page_);
    if (const std::optional<PickedWordSpan> word = pickWord(printed, SelAnchorX)) {
      PickedWord = word->word;
      const QRectF band = Shape1->geometry();
      Shape1->setGeometry(word->left, band.top(), word->right - word->left, band.height());
    }
  }
  Shape1->setVisible(true);
  PlaceSelectionIcons();
}

// Copy, Copy Chapter and Paste in a row at the right end of the band's top row.
void PageSelection::PlaceSelectionIcons() {
  const double top = Shape1->geometry().top() + kIconsBelowBandTop;
  double left = window_.PaintedPage.textRight();
  for (PaintedButton* icon : {ImagePaste, ImageChaptCopy, ImageCopy}) {
    left -= Twips::Width(icon) + kIconGap;
    Twips::setLeft(icon, left);
    Twips::setTop(icon, top);
    // Raised when it appears: raising it on every move of a drag would repaint it each time.
    if (icon->isHidden()) {
      icon->show();
      icon->raise();
    }
  }
}

void PageSelection::HideSelectionIcons() {
  for (PaintedButton* icon : {ImageCopy, ImageChaptCopy, ImagePaste}) icon->hide();
}

void PageSelection::HideSelection() {
  Shape1->setVisible(false);
  HideSelectionIcons();
}
