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

// Ctrl + "+" (or "=", the same key unshifted) one text size up, Ctrl + "-" one down; 0 for other keys.
int textSizeStep(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return 0;
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return 1;
    case Qt::Key_Minus: return -1;
    default: return 0;
  }
}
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
  if (notches != 0 && event->modifiers() & Qt::ControlModifier)
    StepTextSize(notches > 0 ? 1 : -1);
  else if (notches != 0)
    ScrollByLines(-notches * kLinesPerWheelNotch);
  event->accept();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // Keys move the page only when the page itself has the focus.
  if (focusWidget() != PictureMessages) {
    PictureBox::keyPressEvent(event);
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    ImageCopy_Click();
    event->accept();
    return;
  }
  if (const int step = textSizeStep(*event)) {
    StepTextSize(step);
    event->accept();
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
