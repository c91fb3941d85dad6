#include "app/Form1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/Module1.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "export/Form7.h"
#include "platform/Twips.h"

namespace {
constexpr int kWindowManagerGraceMs = 300;
}  // namespace

Form1::Form1(QWidget* parent)
    : PictureBox(parent),
      BookmarksFile(Module1::appFile(QStringLiteral("BookmarksLumivar.dat"))),
      SearchHistoryFile(Module1::appFile(QStringLiteral("SearchLumivar.dat"))) {
  setWindowFlag(Qt::Window);
  Twips::resize(this, 12000, 8364);
  initControls();
  connectEvents();
}

Form1::~Form1() {
  delete DocumentsWindow;
  delete NotesWindow;
  delete ViewerWindow;
}

void Form1::ShowWithSavedState() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  switch (WindowState) {
    case WindowStates::Maximized: {
      showMaximized();
      // Without a window manager nothing grows the window: fill the screen's
      // work area then, keeping the normal size for a window manager to use.
      const QSize normalSize = size();
      QTimer::singleShot(kWindowManagerGraceMs, this, [this, normalSize, screen] {
        if (isMaximized() && size() == normalSize && screen) setGeometry(screen->availableGeometry());
      });
      break;
    }
    case WindowStates::Minimized: showMinimized(); break;
    case WindowStates::Normal: show(); break;
  }
  raise();
  activateWindow();
  // Platforms without a window manager may never report the activation; the
  // first page is drawn at the first activation, so run it here then.
  QTimer::singleShot(0, this, [this] {
    if (!FirstActivationDone && isVisible()) Form_Activate();
  });
}

Form1::WindowStates Form1::CurrentWindowState() const {
  if (isMinimized()) return WindowStates::Minimized;
  if (isMaximized()) return WindowStates::Maximized;
  return WindowStates::Normal;
}

void Form1::changeEvent(QEvent* event) {
  PictureBox::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void Form1::closeEvent(QCloseEvent* event) {
  Form_QueryUnload();
  event->accept();
  Form_Unload();
}

void Form1::resizeEvent(QResizeEvent* event) {
  PictureBox::resizeEvent(event);
  Form_Resize();
}
