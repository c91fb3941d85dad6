// The wheel and the keys a reader expects, on top of the scroll bar.
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWheelEvent>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/MenuBar.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "keyboard/KeyboardAccess.h"
#include "platform/Twips.h"
#include "selection/PageSelection.h"
#include "selection/RowHighlightKeys.h"
#include "speech/ReadAloud.h"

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

// Text boxes and lists (the web view's page is a text box too) use the keys
// themselves: while one has the keyboard they are its own. The option
// buttons, side by side, take Left and Right, which choose between them.
bool usesItsOwnKey(const QWidget* widget, int key) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         (qobject_cast<const QRadioButton*>(widget) && (key == Qt::Key_Left || key == Qt::Key_Right));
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
  // Under the web view the page is out of sight: a turn the view did not
  // use (at the end of its page) must not move the page.
  const bool overPage = Html->CurrentView() == HtmlView::View::Page && PictureMessages->geometry().contains(at) &&
                        !PictureFinfBookmark->geometry().contains(at);
  if (!overPage) {
    event->ignore();
    return;
  }
  WheelRemainder += event->angleDelta().y();
  const int notches = WheelRemainder / kWheelNotch;
  WheelRemainder -= notches * kWheelNotch;
  if (notches != 0 && event->modifiers() & Qt::ControlModifier)
    Menus->StepTextSize(notches > 0 ? 1 : -1);
  else if (notches != 0)
    ScrollByLines(-notches * kLinesPerWheelNotch);
  event->accept();
}

bool Form1::PageKey(int key) {
  switch (key) {
    case Qt::Key_Down: ScrollByLines(1); return true;
    case Qt::Key_Up: ScrollByLines(-1); return true;
    case Qt::Key_PageDown: PageByTrack(true); return true;
    case Qt::Key_PageUp: PageByTrack(false); return true;
    case Qt::Key_Home: pLineNo = 1; break;
    case Qt::Key_End: pLineNo = LastPageTopLine(); break;
    default: return false;
  }
  pGetDataFromFilePerPage();
  return true;
}

// Each key has one owner: the control with the keyboard when it uses the
// key itself, otherwise the page, and never the page while the web view
// hides it.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return PictureBox::eventFilter(watched, event);
  // Seen once, at the control the key goes to first: the one with the
  // keyboard, or the window itself when none has it.
  const QWidget* focus = focusWidget();
  const QWidget* widget = focus ? focus : this;
  if (watched != widget) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // An open menu panel's keys, Enter on a button and the bookmark list's keys.
  if (KeyboardAccess::handleKey(*this, *key)) return true;
  // Escape stops a reading aloud, whichever control has the keyboard.
  if (ReadAloud::handleKey(*this, *key)) return true;
  // Ctrl+C and Ctrl+plus or minus are not shortcuts: a control that uses
  // them itself (a text box, a list, the HTML view) keeps them, and only
  // text boxes claim them from a shortcut.
  if (usesItsOwnKey(widget, key->key()) || Html->CurrentView() == HtmlView::View::Html) return false;
  if (key->matches(QKeySequence::Copy)) {
    Selection->CopyHighlight();
    return true;
  }
  if (const int step = textSizeStep(*key)) {
    Menus->StepTextSize(step);
    return true;
  }
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if ((key->modifiers() & Qt::ShiftModifier) && RowHighlightKeys::handleKey(*this, key->key())) return true;
  return PageKey(key->key());
}
