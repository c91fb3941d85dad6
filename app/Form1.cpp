#include "app/Form1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>

#include "accessibility/AccessibleControls.h"
#include "app/Module1.h"
#include "app/Moduleini.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "export/Form7.h"
#include "keyboard/KeyboardAccess.h"
#include "platform/Screen.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "search/SearchPanel.h"
#include "speech/ReadAloud.h"
#include "windowing/FrameFit.h"

Form1::Form1(QWidget* parent)
    : PictureBox(parent) {
  setWindowFlag(Qt::Window);
  Twips::resize(this, 12000, 8364);
  initControls();
  connectEvents();
  AccessibleControls::describeMainWindow(*this);
  ReadAloud::install(*this);
  KeyboardAccess::install(*this);
}

Form1::~Form1() {
  delete DocumentsWindow;
  delete NotesWindow;
  // The viewer goes while the window is still whole, as the other windows do.
  delete Search->ViewerWindow;
}

void Form1::PrepareFirstPage() {
  if (FirstActivationDone) return;
  const QRect area = Screen::workArea();
  // Never smaller than the settings allow, however the window is resized.
  setMinimumSize(QSize(Twips::pixelsHolding(Moduleini::kMinimumWidth), Twips::pixelsHolding(Moduleini::kMinimumHeight))
                     .boundedTo(area.size()));
  // A size or place saved on a larger screen is brought onto this one,
  // frame included where the platform knows it before the window shows:
  // the native window is made first (showing it then only maps it).
  winId();
  NormalGeometry = FrameFit::fitted(*this, geometry(), area);
  if (WindowState == WindowStates::Maximized) NormalGeometry.moveCenter(area.center());
  // Maximized, the window takes the work area from the start: without a
  // window manager nothing else would grow it, and with one it opens at the
  // size it keeps.
  setGeometry(WindowState == WindowStates::Maximized ? area : NormalGeometry);
  // What the first resize and the first activation would do, with one
  // drawing of the page.
  CentreSidePicture();
  Form_Activate();
  PaintResizedChrome();
}

void Form1::ShowWithSavedState() {
  PrepareFirstPage();
  FrameFit::afterShowing(*this);
  switch (WindowState) {
    case WindowStates::Maximized: showMaximized(); break;
    case WindowStates::Minimized: showMinimized(); break;
    case WindowStates::Normal: show(); break;
  }
  // The page was laid out and drawn at this very size: the resize that
  // showing reports needs no second run.
  TimerResize->stop();
  raise();
  activateWindow();
}

Form1::WindowStates Form1::CurrentWindowState() const {
  if (isMinimized()) return WindowStates::Minimized;
  // Without a window manager a maximized window is only its geometry.
  if (isMaximized() || (WindowState == WindowStates::Maximized && size() == Screen::workArea().size()))
    return WindowStates::Maximized;
  return WindowStates::Normal;
}

void Form1::changeEvent(QEvent* event) {
  PictureBox::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
  // Shown maximized from the start, the window has no normal size of its
  // own for a window manager to restore: it gets the remembered one, now or
  // when the window manager has resized it.
  if (event->type() == QEvent::WindowStateChange &&
      static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMaximized) &&
      windowState() == Qt::WindowNoState) {
    LeavingMaximized = true;
    TakeNormalGeometryIfFillingTheScreen();
  }
}

void Form1::TakeNormalGeometryIfFillingTheScreen() {
  if (!LeavingMaximized || size() != Screen::workArea().size()) return;
  LeavingMaximized = false;
  setGeometry(NormalGeometry);
}

void Form1::closeEvent(QCloseEvent* event) {
  Form_QueryUnload();
  event->accept();
  Form_Unload();
}

void Form1::resizeEvent(QResizeEvent* event) {
  PictureBox::resizeEvent(event);
  TakeNormalGeometryIfFillingTheScreen();
  LeavingMaximized = false;
  Form_Resize();
}
