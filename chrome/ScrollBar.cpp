// The custom scroll bar: arrows held down, the thumb dragged, the track
// pressed above or below the thumb, and the mapping between thumb and line.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/ScrollBar.h"
#include "platform/Gradient.h"
#include "platform/Shade.h"
#include "platform/Twips.h"
#include "selection/PageSelection.h"

using namespace Twips;

namespace {
constexpr double kThumbDeadZone = 30;
constexpr double kThumbDesignTop = 280;
constexpr int kArrowStepMs = 50;
constexpr int kDragPauseMs = 100;
}  // namespace

double ScrollBar::ThumbTopForLine() const {
  return window_.TrackTop +
         (double(window_.TrackLength) / window_.PageCount) * (double(window_.pLineNo) / window_.LinesPerPage);
}

int ScrollBar::LineForThumbTop(double thumbTop) const {
  if (window_.PageCount == 0 || window_.TrackLength == 0) return window_.pLineNo;
  const double perPage = double(window_.TrackLength) / window_.PageCount;
  return static_cast<int>(roundHalfEven(window_.LinesPerPage * (thumbTop - window_.TrackTop) / perPage));
}

void ScrollBar::PaintTrack() {
  Picture8->Cls();
  setHeight(Picture8, Height(CommandScroll));
  paintGradient(*Picture8, {Qt::Horizontal, Height(Picture8), 0, 0, Width(Picture8), 200, 0.015});
  CommandScroll->setPicture(Picture8->surface().copy(Picture8->rect()));
}

void ScrollBar::RepaintScrollPictures() {
  for (int i = 1; i <= 3; ++i) PictureScroll[i]->update();
}

void ScrollBar::PictureScrollContainer_Resize() {
  if (setTop(PictureScroll[3], Height(PictureScrollContainer) - Height(PictureScroll[3])))
    setHeight(CommandScroll, Height(PictureScrollContainer) + 100);
}

void ScrollBar::PictureScroll_MouseDown(int index, Qt::MouseButton button, QPointF at) {
  RepaintScrollPictures();
  window_.ListBooks->hide();
  window_.ListChapters->hide();
  window_.Selection->HideSelection();
  CommandScroll->dropPicture();
  CommandScroll->setBackColor(Picture8->Point(1, 1));
  ThumbDragY = static_cast<int>(roundHalfEven(at.y()));
  if (index == 2) return;
  ArrowHeld = true;
  do {
    window_.ScrollByLines(index == 3 ? 1 : -1);
    QCoreApplication::processEvents();
    QThread::msleep(kArrowStepMs);
  } while (ArrowHeld && QGuiApplication::mouseButtons().testFlag(button));
  // A release the arrow never got (over a message box shown meanwhile, which
  // blocks this window) ends the hold as the arrow's own would.
  if (ArrowHeld) PictureScroll_MouseUp(index);
}

void ScrollBar::PictureScroll_MouseUp(int) {
  CommandScroll->setBackColor(window_.PictureMessages->backColor());
  CommandScroll->setPicture(Picture8->surface().copy(Picture8->rect()));
  ArrowHeld = false;
}

void ScrollBar::PictureScroll_MouseMove(int index, Qt::MouseButtons buttons, QPointF at) {
  if (index != 2 || !(buttons & Qt::LeftButton)) return;
  const double y = at.y();
  if (y > 0) ThumbAtTop = false;
  if (ThumbAtTop) return;
  if (ThumbDragY - kThumbDeadZone < y && y < ThumbDragY + kThumbDeadZone) return;
  // Compared on the pixel the thumb sits on: at the first line its mapped top
  // lies a fraction of a twip below the design top.
  if (y < 0 && toPixels(Top(PictureScroll[2])) <= toPixels(kThumbDesignTop)) ThumbAtTop = true;
  window_.pGetDataFromFilePerPage();
  window_.repaint();
  const double thumbTop = Top(PictureScroll[2]) + y - Height(PictureScroll[2]) / 2;
  setTop(PictureScroll[2], thumbTop);
  window_.pLineNo = LineForThumbTop(thumbTop);
  window_.pGetDataFromFilePerPage();
  // Moves that arrive during the pause are merged into the next one.
  QThread::msleep(kDragPauseMs);
  ThumbDragY = static_cast<int>(roundHalfEven(y));
}

void ScrollBar::CommandScroll_MouseDown(QPointF at) {
  RepaintScrollPictures();
  window_.Selection->HideSelection();
  CommandScroll->setBackColor(colorFromBgr(0xF2F2F9));
  window_.PageByTrack(at.y() > Top(PictureScroll[2]));
}

void ScrollBar::CommandScroll_MouseUp() { CommandScroll->setBackColor(window_.PictureMessages->backColor()); }
