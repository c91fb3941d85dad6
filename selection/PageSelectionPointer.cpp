// Selection on the printed page, by geometry: a press picks the row under the
// pointer, a drag stretches the highlight over rows or part of one row, and
// a double press picks the word under the pointer.
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/PaintedButton.h"
#include "corpus/CorpusLines.h"
#include "platform/MaskShape.h"
#include "platform/Twips.h"
#include "selection/WordPick.h"

namespace {

constexpr double kIconsBelowBandTop = 10;
constexpr double kIconGap = 50;

}  // namespace

void Form1::ShowRowHighlight(int row, int rows) {
  Shape1->setGeometry(PageLayout::kBandLeft, PaintedPage.bandTop(row), Twips::Left(PictureScrollContainer),
                      PaintedPage.bandTop(rows));
  Shape1->setVisible(true);
}

// What Locate marks on the found line at the top of the page: the place of
// its first two characters (the verse number), measured in the page font,
// the one the line's text was printed in.
void Form1::ShowVerseNumberHighlight() {
  PictureBox& page = *PictureMessages;
  const PictureBox::FontStyle printing = page.fontStyle();
  if (!PaintedPage.rows().empty()) page.setFontStyle(PaintedPage.rows().front().fonts.text);
  const double width = page.TextWidth(CorpusLines::lineAt(Module1::DisplayLines(), pLineNo).left(CorpusLines::kVerseNumberLength));
  page.setFontStyle(printing);
  Shape1->setGeometry(PageLayout::kTextLeft, 0, width, PaintedPage.lineHeight());
  Shape1->setVisible(true);
}

void Form1::PictureMessages_MouseDown(QPointF at) {
  PickedWord.clear();
  ListBooks->hide();
  ListChapters->hide();
  HideSelection();
  // Automatic scrolling moves the rows away under the pointer.
  if (Timer3->isActive()) return;
  const QRectF band = Shape1->geometry();
  Shape1->setGeometry(at.x(), at.y(), band.width(), band.height());
  Selecting = true;
  const std::optional<int> row = PaintedPage.bandAt(at.y(), Twips::Top(PictureButtom));
  if (!row) return;
  ShowRowHighlight(*row);
  SelAnchorX = std::max(at.x(), PageLayout::kTextLeft);
  SelStartLine = FindFromLine = pLineNo + *row;
  const std::vector<QString>& lines = Module1::DisplayLines();
  if (const int heading = CorpusLines::headingAtOrAbove(lines, SelStartLine))
    SetChapterCaption(CorpusLines::headingText(lines[heading]));
}

// Within the pressed row successive moves alternate between a partial-height
// band across the row and a one-row band from the press to the pointer;
// below the pressed row the band spans the page and follows the pointer down.
// (Menus close on every move over the page, pressed or not: see connectEvents.)
void Form1::PictureMessages_MouseMove(Qt::MouseButtons buttons, QPointF at) {
  if (Timer3->isActive() || buttons != Qt::LeftButton || !Selecting) return;
  const int rowHeight = PaintedPage.lineHeight();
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
    band.setWidth(Twips::Left(PictureScrollContainer));
    band.moveLeft(PageLayout::kBandLeft);
  }
  Shape1->setGeometry(band.left(), band.top(), band.width(), band.height());
  Shape1->setVisible(true);
  PlaceSelectionIcons();
}

// The row under the pointer at release is not selected: a drag selects the
// rows it passed over completely, a release in the pressed row that row alone.
void Form1::PictureMessages_MouseUp(QPointF at) {
  Selecting = false;
  if (Timer3->isActive()) return;
  const std::optional<int> row = PaintedPage.bandAt(at.y(), Twips::Top(PictureButtom));
  if (!row) return;
  const QRectF band = Shape1->geometry();
  const int pressedRow = static_cast<int>(band.top() / PaintedPage.lineHeight());
  if (*row < pressedRow) {
    SelEndLine = SelStartLine;
    HideSelectionIcons();
    return;
  }
  Shape1->setGeometry(band.left(), band.top(), band.width(), PaintedPage.bandTop(std::max(*row - pressedRow, 1)));
  SelEndLine = std::max(pLineNo + *row - 1, SelStartLine);
}

// The press before it chose the row and the anchor. Without a word (a
// heading, a verse number, a press past the row's end) the row stays
// selected with its icons.
void Form1::PictureMessages_DblClick() {
  if (Timer3->isActive()) return;
  const QString& line = CorpusLines::lineAt(Module1::DisplayLines(), SelStartLine);
  if (line.isEmpty()) return;
  PickedWord.clear();
  if (!CorpusLines::isHeading(line)) {
    if (const std::optional<PickedWordSpan> word = pickWord(PaintedPage.measured(SelStartLine, *PictureMessages), SelAnchorX)) {
      PickedWord = word->word;
      const QRectF band = Shape1->geometry();
      Shape1->setGeometry(word->left, band.top(), word->right - word->left, band.height());
    }
  }
  Shape1->setVisible(true);
  PlaceSelectionIcons();
}

// Copy, Copy Chapter and Paste in a row at the right end of the band's top row.
void Form1::PlaceSelectionIcons() {
  const double top = Shape1->geometry().top() + kIconsBelowBandTop;
  double left = PaintedPage.textRight();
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

void Form1::HideSelectionIcons() {
  for (PaintedButton* icon : {ImageCopy, ImageChaptCopy, ImagePaste}) icon->hide();
}
