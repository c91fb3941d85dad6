// The custom scroll bar: arrows held down, the thumb dragged, the track
// pressed above or below the thumb, and the mapping between thumb and line.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

#include "app/Form1.h"
#include "app/Module1.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "selection/PageSelection.h"

using namespace Twips;

namespace {
// A drag move whose y lies within this distance of the last handled y, on either side, is ignored,
// so small jitters of the pointer do not move the thumb or reload the page.
constexpr double kThumbDeadZone = 30;
// The thumb's top at the first line; a drag upward stops once the thumb reaches this height,
// compared after both are converted to pixels.
constexpr double kThumbDesignTop = 280;
// Pause between single-line steps while an arrow stays pressed, which sets how fast a held arrow
// scrolls.
constexpr int kArrowStepMs = 50;
// Pause after each handled drag move; see its use in PictureScroll_MouseMove.
constexpr int kDragPauseMs = 100;
}  // namespace

// Each page gets an equal share of the track, and the line moves the thumb by its fraction of a
// page. Example: TrackLength 3000, PageCount 10, LinesPerPage 20, pLineNo 40 gives TrackTop + 300
// * 2 = TrackTop + 600.
double Form1::ThumbTopForLine() const {
  return TrackTop + (double(TrackLength) / PageCount) * (double(pLineNo) / LinesPerPage);
}

int Form1::LineForThumbTop(double thumbTop) const {
  if (PageCount == 0 || TrackLength == 0) return pLineNo;
  const double perPage = double(TrackLength) / PageCount;
  return static_cast<int>(roundHalfEven(LinesPerPage * (thumbTop - TrackTop) / perPage));
}

void Form1::RepaintScrollPictures() {
  for (int i = 1; i <= 3; ++i) PictureScroll[i]->update();
}

// Keeps PictureScroll[3] on the container's bottom edge; only when setTop returns true is the
// track CommandScroll resized to the container height plus 100.
void Form1::PictureScrollContainer_Resize() {
  if (setTop(PictureScroll[3], Height(PictureScrollContainer) - Height(PictureScroll[3])))
    setHeight(CommandScroll, Height(PictureScrollContainer) + 100);
}

// Index 2 is the thumb: a press on it only records the press y as the first drag reference.
// Indices 1 and 3 are arrows and step one line at a time until PictureScroll_MouseUp clears
// ArrowHeld.
void Form1::PictureScroll_MouseDown(int index, Qt::MouseButton, QPointF at) {
  RepaintScrollPictures();
  ListBooks->hide();
  ListChapters->hide();
  Selection->HideSelection();
  CommandScroll->dropPicture();
  CommandScroll->setBackColor(Picture8->Point(1, 1));
  ThumbDragY = static_cast<int>(roundHalfEven(at.y()));
  if (index == 2) return;
  ArrowHeld = true;
  do {
    ArrowStep(index);
    // Processing events inside the loop is what lets the mouse-up arrive and clear ArrowHeld;
    // without it the loop would never end.
    QCoreApplication::processEvents();
    QThread::msleep(kArrowStepMs);
  } while (ArrowHeld);
}

void Form1::ArrowStep(int index) {
  // Index 3 moves one line down; any other index moves one line up.
  pLineNo += index == 3 ? 1 : -1;
  pGetDataFromFilePerPage();
}

void Form1::PictureScroll_MouseUp(int) {
  CommandScroll->setBackColor(PictureMessages->backColor());
  CommandScroll->setPicture(Picture8->surface().copy(Picture8->rect()));
  // Ends the repeat loop in PictureScroll_MouseDown.
  ArrowHeld = false;
}

void Form1::PictureScroll_MouseMove(int index, Qt::MouseButtons buttons, QPointF at) {
  // Only a left-button drag of the thumb (index 2) moves it.
  if (index != 2 || !(buttons & Qt::LeftButton)) return;
  const double y = at.y();
  // ThumbAtTop is latched below when the drag goes above the top; moves are ignored until the
  // pointer comes back to a positive y.
  if (y > 0) ThumbAtTop = false;
  if (ThumbAtTop) return;
  if (ThumbDragY - kThumbDeadZone < y && y < ThumbDragY + kThumbDeadZone) return;
  // Compared on the pixel the thumb sits on: at the first line its mapped top
  // lies a fraction of a twip below the design top.
  if (y < 0 && toPixels(Top(PictureScroll[2])) <= toPixels(kThumbDesignTop)) ThumbAtTop = true;
  pGetDataFromFilePerPage();
  repaint();
  // Centres the thumb on the pointer. Example: top 1000, height 400, y 350 gives 1000 + 350 - 200
  // = 1150.
  const double thumbTop = Top(PictureScroll[2]) + y - Height(PictureScroll[2]) / 2;
  setTop(PictureScroll[2], thumbTop);
  pLineNo = LineForThumbTop(thumbTop);
  pGetDataFromFilePerPage();
  // Moves that arrive during the pause are merged into the next one.
  QThread::msleep(kDragPauseMs);
  // The handled y becomes the reference that the next move's dead zone is measured from.
  ThumbDragY = static_cast<int>(roundHalfEven(y));
}

void Form1::CommandScroll_MouseDown(QPointF at) {
  RepaintScrollPictures();
  Selection->HideSelection();
  CommandScroll->setBackColor(colorFromBgr(0xF2F2F9));
  // A press below the thumb's top pages down; a press at or above it pages up.
  PageByTrack(at.y() > Top(PictureScroll[2]));
}

void Form1::PageByTrack(bool down) {
  if (down) {
    if (EndOfTextShown) return;
    pLineNo += LinesPerPage;
  } else {
    EndOfTextShown = false;
    pLineNo -= LinesPerPage;
    if (pLineNo <= 0) pLineNo = 1;
  }
  pGetDataFromFilePerPage();
}

void Form1::CommandScroll_MouseUp() { CommandScroll->setBackColor(PictureMessages->backColor()); }

// Negative counts scroll up; no bounds are applied to pLineNo here.
void Form1::ScrollByLines(int lines) {
  pLineNo += lines;
  pGetDataFromFilePerPage();
}
