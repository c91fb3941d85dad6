/*
 * Keeps framed windows on screen. afterShowing attaches a FrameWatch that fits the window when it
 * shows and again at its first activation, then deletes itself. Outside Wayland, a window whose
 * frame leaves the work area is moved and shrunk through fitted. On Wayland only the size counts,
 * and a window too big for the area is maximized.
 */
#include "windowing/FrameFit.h"

#include <QEvent>
#include <QWidget>

#include "platform/Screen.h"
#include "windowing/Compositor.h"

namespace {

// Fits the window at its showing, and again at its first activation, when
// a window manager has framed it.
class FrameWatch : public QObject {
 public:
  // As a child of the window, the watch is deleted along with it if it is never activated.
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Show) fit();
    // Only the change that makes the window active counts; after this second fit, deleteLater ends
    // the watching.
    if (event->type() == QEvent::ActivationChange && window_.isActiveWindow()) {
      fit();
      deleteLater();
    }
    return false;
  }

 private:
  void fit() {
    // A maximized, full-screen or minimized window is left as the state made it.
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const QRect area = Screen::workArea();
    const QRect frame = window_.frameGeometry();
    if (Compositor::placesWindows()) {
      // Where the window goes is the compositor's choice: only its size counts.
      if (frame.width() >= area.width() || frame.height() >= area.height())
        window_.setWindowState(Qt::WindowMaximized);
      return;
    }
    if (!area.contains(frame)) window_.setGeometry(FrameFit::fitted(window_, window_.geometry(), area));
  }

  QWidget& window_;
};

}  // namespace

namespace FrameFit {

void afterShowing(QWidget& window) { new FrameWatch(window); }

QRect fitted(const QWidget& window, const QRect& geometry, const QRect& area) {
  // The frame's margins are the gaps between the frame and the client geometry: a client at (10,
  // 40) in a frame at (5, 10) gives a left margin of 5 and a top margin of 30.
  const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                       window.geometry().top() - window.frameGeometry().top(),
                       window.frameGeometry().right() - window.geometry().right(),
                       window.frameGeometry().bottom() - window.geometry().bottom());
  // The framed rectangle is fitted into the area, and the margins are then taken off to give the
  // client geometry to set.
  return Screen::fitInto(geometry + frame, area) - frame;
}

}  // namespace FrameFit
