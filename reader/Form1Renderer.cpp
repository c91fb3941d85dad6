// The page renderer: prints one page of display lines from pLineNo, keeps the
// chapter caption and the thumb in step, and closes the text's last page.
#include <QLabel>
#include <cmath>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/ScrollBar.h"
#include "corpus/CorpusLines.h"
#include "corpus/CorpusTitle.h"
#include "platform/EmbeddedResources.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "selection/PageSelection.h"

namespace {

constexpr double kTextLeft = PageLayout::kTextLeft;
constexpr double kHeadingShadowOffset = 20;
constexpr double kRuleAboveLineBottom = 150;
const QColor kPageText = colorFromBgr(0x27273C);
const QColor kHeadingText = colorFromBgr(0x414164);
const QColor kVerseNumber = colorFromBgr(0x4B4B64);
const QColor kRule = colorFromBgr(0xB2B2D7);
const QString kHeadingPadding(7, u' ');

}  // namespace

// Skipping an unchanged caption matters because each page calls this, once for each heading it
// prints and again after the loop.
void Form1::SetChapterCaption(const QString& headingText) {
  if (LabelButtom->text() == headingText) return;
  // Both labels share one font: measure once (cheaper than asking each label
  // for its size hint on every page).
  const QFontMetrics metrics(LabelButtom->font());
  const QSize size(metrics.horizontalAdvance(headingText) + 2, metrics.height());
  for (QLabel* label : {LabelButtom, LabelButtom1}) {
    label->setText(headingText);
    label->resize(size);
  }
}

void Form1::pGetDataFromFilePerPage() {
  Selection->HideSelection();
  ImageChapter->hide();
  PictureMessages->dropPicture();
  EndOfTextShown = false;
  const int count = Module1::DisplayLineCount();
  if (pLineNo < 1) {
    pLineNo = 1;
    Twips::setTop(Scrolling->PictureScroll[2], TrackTop);
    ImageChapter->show();
  }
  if (pLineNo > count) {
    pLineNo = count;
    const auto& pieces = Scrolling->PictureScroll;
    Twips::setTop(pieces[2], Twips::Top(pieces[3]) - 30 - Twips::Height(pieces[2]));
  }
  PictureMessages->Cls();
  // The watermark is painted only while more than a page of text lies below the top line.
  if (pLineNo < count - LinesPerPage) PaintWatermark();
  const std::vector<QString>& lines = Module1::DisplayLines();
  const int last = pLineNo + LinesPerPage;
  HeadingLookup = last;
  // The thumb's place depends on pLineNo only: placed once for the page
  // (there is no page to map when PageCount is 0).
  if (PageCount != 0) Twips::setTop(Scrolling->PictureScroll[2], Scrolling->ThumbTopForLine());
  const int textRight =
      static_cast<int>(Twips::Left(Scrolling->PictureScrollContainer) - Twips::Left(PictureMessages) - 300);
  PaintedPage.startPage(LineHeight, textRight);
  for (int i = pLineNo; i <= last; ++i) {
    PictureMessages->setFontItalic(false);
    PictureMessages->CurrentX = kTextLeft;
    const QString& line = lines[i];
    const double top = PictureMessages->CurrentY;
    RowFonts fonts;
    if (CorpusLines::isHeading(line))
      fonts = PrintHeading(line);
    else if (CorpusLines::isVerseStart(line))
      fonts = PrintVerseStart(line);
    else
      fonts = PrintOtherLine(line);
    // top is read before printing, so the row records where its text begins, not where the next
    // one starts.
    PaintedPage.addRow({i, top, double(LineHeight), PrintedRow::shownOf(line), fonts});
    const double yAfter = PictureMessages->CurrentY;
    // An empty display line gets a rule drawn 150 twips above the point where the next row begins.
    if (line.isEmpty()) {
      const double ruleY = yAfter - kRuleAboveLineBottom;
      PictureMessages->Line(kTextLeft, ruleY, textRight, ruleY, kRule);
    }
    // Reaching the last line closes the page below it and stops, even when room for more rows is
    // left.
    if (i == count) {
      DrawEndOfText(yAfter);
      break;
    }
    PictureMessages->CurrentY = yAfter;
  }
  // The caption names the last row's chapter, on the text's last page too.
  if (const int heading = CorpusLines::headingAtOrAbove(lines, HeadingLookup))
    SetChapterCaption(CorpusLines::headingText(lines[heading]));
}

void Form1::PaintWatermark() {
  if (Image7.isNull()) return;
  // The five-times image is scaled once and kept; later pages reuse it.
  if (WatermarkScaled.isNull()) WatermarkScaled = Image7.scaled(Image7.size() * 5, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
  const double width = Twips::fromPixels(Image7.width());
  const double scrollLeft = Twips::Left(Scrolling->PictureScrollContainer);
  // The image, five widths wide, is centred on half the page's width left of the scroll bar: a
  // width of 1500 and a scroll left of 9000 give 4500 - 3750 = 750.
  PictureMessages->PaintPicture(WatermarkScaled, scrollLeft / 2 - 5 * width / 2, 100);
}

RowFonts Form1::PrintHeading(const QString& line) {
  const QString text = CorpusLines::headingText(line);
  const double y = PictureMessages->CurrentY;
  const double iconWidth = Twips::Width(ImageChapter);
  Twips::setLeft(ImageChapter, kTextLeft);
  // A smaller icon is centred on the row: with LineHeight 300 and an icon 240 wide it sits at y +
  // 30.
  Twips::setTop(ImageChapter, iconWidth >= LineHeight ? y : y + LineHeight / 2.0 - iconWidth / 2);
  ImageChapter->show();
  PictureMessages->setFontBold(true);
  const double x0 = PictureMessages->CurrentX;
  // The heading is printed twice: first in white, then in the heading colour 20 twips right and
  // down.
  PictureMessages->ForeColor = Qt::white;
  PictureMessages->Print(text + kHeadingPadding);
  PictureMessages->CurrentX = x0 + kHeadingShadowOffset;
  PictureMessages->CurrentY = y + kHeadingShadowOffset;
  PictureMessages->ForeColor = kHeadingText;
  PictureMessages->Print(text + kHeadingPadding);
  SetChapterCaption(text);
  return {PictureMessages->fontStyle(), PictureMessages->fontStyle()};
}

// The number keeps the weight the line before left (bold after a heading).
RowFonts Form1::PrintVerseStart(const QString& line) {
  // The verse number is printed 3 points smaller. Its style is read after that, so it keeps
  // whatever weight the row above left behind.
  PictureMessages->setFontSize(PageFontSize - 3);
  PictureMessages->ForeColor = kVerseNumber;
  const PictureBox::FontStyle number = PictureMessages->fontStyle();
  // Stay keeps the pen on the same row, so the verse text follows the number.
  PictureMessages->Print(line.left(CorpusLines::kVerseNumberLength), PictureBox::LineEnd::Stay);
  PictureMessages->setFontBold(false);
  PictureMessages->setFontSize(PageFontSize);
  PictureMessages->ForeColor = kPageText;
  PictureMessages->Print(line.mid(CorpusLines::kVerseNumberLength));
  return {number, PictureMessages->fontStyle()};
}

RowFonts Form1::PrintOtherLine(const QString& line) {
  PictureMessages->setFontBold(false);
  // Continuation pieces are verse text: they take the page colour even when
  // the line before them on the page drew a rule.
  PictureMessages->ForeColor = kPageText;
  const QString text = CorpusLines::withoutLeadingBlanks(line);
  // The end marker prints nothing but still gets a row, so row numbering keeps in step with
  // display lines.
  if (text != CorpusLines::kEndMarker) PictureMessages->Print(text);
  return {PictureMessages->fontStyle(), PictureMessages->fontStyle()};
}

void Form1::DrawEndOfText(double y) {
  EndOfTextShown = true;
  PictureMessages->Line(kTextLeft, y + 100, PaintedPage.textRight(), y + 100, kRule);
  PictureMessages->Line(kTextLeft, y + 220, PaintedPage.textRight(), y + 220, kRule);
  const double pageWidth = Twips::Left(Scrolling->PictureScrollContainer) - Twips::Left(PictureMessages);
  PictureMessages->PaintPicture(Picture1->picture(), (pageWidth - Twips::Width(Picture1)) / 2, y + 720);
  // The motto starts 100 twips below the picture, which was painted 720 below y.
  PictureMessages->CurrentY = y + 220 + 500 + Twips::Height(Picture1) + 100;
  PictureMessages->setFontItalic(true);
  PictureMessages->setFontSize(11);
  const QString motto = CorpusTitle::motto(EmbeddedResources::string101());
  PictureMessages->ForeColor = kPageText;
  PictureMessages->CurrentX = (pageWidth - PictureMessages->TextWidth(motto)) / 2;
  const double top = PictureMessages->CurrentY;
  PictureMessages->Print(motto);
  PaintedPage.addRow({0, top, PictureMessages->CurrentY - top, {motto.trimmed()}, {PictureMessages->fontStyle(), PictureMessages->fontStyle()}});
  PictureMessages->setFontSize(PageFontSize);
}

// Metrics are recomputed before repainting, because the page reads LineHeight and LinesPerPage.
void Form1::SetPageFontSize(int points) {
  PageFontSize = points;
  PictureMessages->setFontSize(points);
  ComputePageMetrics();
  pGetDataFromFilePerPage();
}

void Form1::ComputePageMetrics() {
  PictureMessages->Cls();
  const double y0 = PictureMessages->CurrentY;
  PictureMessages->Print(QStringLiteral("Orvanne Messages"));
  // The line height is measured by printing a sample line and taking how far CurrentY moved.
  LineHeight = static_cast<int>(roundHalfEven(PictureMessages->CurrentY - y0));
  // A surface too short for two lines leaves no page to scroll by.
  LinesPerPage = LineHeight > 0 ? static_cast<int>(std::floor(Twips::Height(PictureMessages) / LineHeight)) - 1 : 0;
  const auto& pieces = Scrolling->PictureScroll;
  TrackLength =
      static_cast<int>(roundHalfEven(Twips::Top(pieces[3]) - 30 - Twips::Height(pieces[2]) - TrackTop));
  // Rounded to the nearest: 1000 lines at 19 a page give 52.6, so 53.
  PageCount = LinesPerPage > 0 ? static_cast<int>(roundHalfEven(double(Module1::DisplayLineCount()) / LinesPerPage))
                               : 0;
  PictureMessages->Cls();
}
