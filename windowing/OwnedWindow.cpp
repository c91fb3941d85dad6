/*
 * Centres a window on the screen. On Wayland, once the main window has shown, it also makes the
 * window the main window's transient child.
 */
#include "windowing/OwnedWindow.h"

#include <QWidget>
#include <QWindow>

#include "app/Form1.h"
#include "app/Forms.h"
#include "platform/Screen.h"
#include "windowing/Compositor.h"

namespace OwnedWindow {

void place(QWidget& window) {
  Screen::centre(window);
  if (!Compositor::placesWindows() || !Forms::form1Shown()) return;
  // winId creates the native window, so windowHandle is not null on the next line.
  window.winId();
  window.windowHandle()->setTransientParent(Forms::form1().windowHandle());
}

}  // namespace OwnedWindow
