#include "keyboard/FocusFrame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "keyboard/FocusRing.h"

namespace {
constexpr int kGap = 1;  // pixels between a control and its ring
}  // namespace

FocusFrame::FocusFrame() : QObject(QCoreApplication::instance()) {
  QCoreApplication::instance()->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &FocusFrame::place);
}

FocusFrame& FocusFrame::instance() {
  static QPointer<FocusFrame> frame;
  if (!frame) frame = new FocusFrame();
  return *frame;
}

// A main window starts as a mouse user sees it, whatever the keys did to one
// before it in the same process, and its keys are heard before the window's
// own key routing (installed before it) uses them up: filtering again puts
// the frame first.
void FocusFrame::install() {
  FocusFrame& frame = instance();
  QCoreApplication::instance()->installEventFilter(&frame);
  frame.keyboardInUse_ = false;
}

void FocusFrame::surroundArea(QWidget* control, std::function<QRect()> area) {
  instance().areas_.insert(control, std::move(area));
  instance().forgetWhenGone(control);
}

void FocusFrame::showsItself(QWidget* control) {
  instance().showingItself_.insert(control);
  instance().forgetWhenGone(control);
}

void FocusFrame::forgetWhenGone(QWidget* control) {
  if (known_.contains(control)) return;
  known_.insert(control);
  connect(control, &QObject::destroyed, this, [this, control] {
    known_.remove(control);
    areas_.remove(control);
    showingItself_.remove(control);
  });
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:  // a shortcut's key is never pressed on a control
      if (!keyboardInUse_) {
        keyboardInUse_ = true;
        place();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (keyboardInUse_) {
        keyboardInUse_ = false;
        place();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // The ringed control, or the parent that holds its ring, changed; or,
      // for a ring round an area, a control beside it.
      if (ringed_ && (watched == ringed_ || watched == ringed_->parentWidget() ||
                      (areas_.contains(ringed_) && watched->parent() == ringed_->parentWidget() && watched != ring_)))
        place();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void FocusFrame::place() {
  QWidget* control = QApplication::focusWidget();
  const bool shown = keyboardInUse_ && control && !control->isWindow() && control->isVisible() &&
                     !showingItself_.contains(control) && !qobject_cast<QDialog*>(control->window());
  ringed_ = shown ? control : nullptr;
  if (!shown) {
    if (ring_) ring_->hide();
    return;
  }
  const auto area = areas_.constFind(control);
  const QRect surrounded = area != areas_.cend() ? (*area)() : control->geometry();
  // Where the parent's edge cuts the ring off, it lies just inside the edge.
  QWidget* parent = control->parentWidget();
  const int out = kGap + FocusRing::kWidth;
  const QRect outer = surrounded.adjusted(-out, -out, out, out) & parent->rect();
  const int in = FocusRing::kWidth;
  ringIn(parent).surround(outer, outer.adjusted(in, in, -in, -in), *control);
}

FocusRing& FocusFrame::ringIn(QWidget* parent) {
  if (!ring_)
    ring_ = new FocusRing(parent);
  else if (ring_->parentWidget() != parent)
    ring_->setParent(parent);
  return *ring_;
}
