// The wheel and the keys a reader expects, on top of the scroll bar.
#include <QKeyEvent>
#include <QWheelEvent>

#include "app/Form1.h"
#include "app/Module1.h"
#include "platform/Twips.h"

#include <cmath>

namespace {
constexpr int kLinesPerWheelNotch = 3;
constexpr int kWheelNotch = 120;
}  // namespace

int Form1::LastPageTopLine() const {
  // Room for the last lines and, below them, the closing rules, picture and motto.
  const double decoration = 720 + Twips::Height(Picture1) + 100 + 2.0 * LineHeight;
  const int decorationLines = LineHeight > 0 ? static_cast<int>(std::ceil(decoration / LineHeight)) : 0;
  return std::max(1, Module1::DisplayLineCount() - std::max(0, LinesPerPage - decorationLines));
}

void Form1::wheelEvent(QWheelEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool overPage = PictureMessages->geometry().contains(at) && !PictureFinfBookmark->geometry().contains(at);
  if (!overPage) {
    event->ignore();
    return;
  }
  WheelRemainder += event->angleDelta().y();
  const int notches = WheelRemainder / kWheelNotch;
  WheelRemainder -= notches * kWheelNotch;
  if (notches != 0) ScrollByLines(-notches * kLinesPerWheelNotch);
  event->accept();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // Keys move the page only when the page itself has the focus.
  if (focusWidget() != PictureMessages) {
    PictureBox::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Down: ScrollByLines(1); break;
    case Qt::Key_Up: ScrollByLines(-1); break;
    case Qt::Key_PageDown: PageByTrack(true); break;
    case Qt::Key_PageUp: PageByTrack(false); break;
    case Qt::Key_Home:
      pLineNo = 1;
      pGetDataFromFilePerPage();
      break;
    case Qt::Key_End:
      pLineNo = LastPageTopLine();
      pGetDataFromFilePerPage();
      break;
    default: PictureBox::keyPressEvent(event); return;
  }
  event->accept();
}
