// Events on the notes, documents and viewer windows, the about box, links in
// the web views, and what the window manager does.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include "app/Form1.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "export/Form7.h"
#include "export/WebView.h"
#include "platform/FileListBox.h"
#include "platform/PictureBox.h"
#include "search/SearchPanel.h"
#include "soak/EventJournal.h"
#include "soak/UserEvents.h"
#include "soak/UserInput.h"

namespace {

// A size a window manager might give, on the screen.
QSize someSize(double fx, double fy) {
  // The width runs from 100 pixels at fx 0 up toward the available screen width, and the height
  // from 80 likewise. On an available 1920 x 1040, fx 0.5 and fy 0.25 give 100 + 0.5 × 1820 = 1010
  // by 80 + 0.25 × 960 = 320.
  const QSize screen = QGuiApplication::primaryScreen()->availableSize();
  return {static_cast<int>(100 + fx * (screen.width() - 100)), static_cast<int>(80 + fy * (screen.height() - 80))};
}

// One of the windows shown, unless a modal window or a pop-up holds the screen.
void bringToFront(double which) {
  // Only windows a user could click are candidates, so hidden, minimized and pop-up windows are
  // left out.
  std::vector<QWidget*> shownWindows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && !window->isMinimized() && window->windowType() != Qt::Popup) shownWindows.push_back(window);
  // Nothing is raised while a modal window or a pop-up is active.
  if (shownWindows.empty() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  // The fraction scales to an index: with three windows shown, 0.5 gives 1.5, which truncates to
  // the second window.
  QWidget* window = shownWindows[static_cast<size_t>(which * shownWindows.size())];
  window->raise();
  QApplication::setActiveWindow(window);
}

}  // namespace

// The target is looked up when the step runs, not when the gesture is drawn, so it sees a window
// closed or made again in between.
std::function<void()> UserEvents::resizeWindow(Target target, double fx, double fy) {
  return [this, target, fx, fy] {
    QWidget* window = target();
    if (!usable(window, "window to resize")) return;
    // A maximized window is made normal first, so that the new size applies to it.
    if (window->isMaximized()) window->showNormal();
    const QSize size = someSize(fx, fy);
    // The size is noted before resizing, so the journal already holds it if the resize itself
    // hangs.
    journal_.note(QStringLiteral("resized to %1 x %2").arg(size.width()).arg(size.height()));
    window->resize(size);
  };
}

std::function<void()> UserEvents::closeWindow(Target target) {
  return [this, target] {
    if (QWidget* window = target(); usable(window, "window to close")) window->close();
  };
}

// Typing into the notes, saving them (checked at once), closing the window.
Gesture UserEvents::notesWindow(SoakRandom& random) {
  // Each target is a lambda evaluated when its step runs, and it gives null once the main window
  // or its notes window is gone.
  const Target window = [this]() -> QWidget* { return main() ? main()->NotesWindow.data() : nullptr; };
  const Target text = [this]() -> QWidget* {
    return main() && main()->NotesWindow ? main()->NotesWindow->Text1->viewport() : nullptr;
  };
  Gesture gesture;
  // The weights in order are: click and edit 5, save 3, empty then save 0.5, close 1, resize 0.5,
  // and wheel 1, which is index 5 and the default case.
  switch (random.weighted({5, 3, 0.5, 1, 0.5, 1})) {
    case 0:
      gesture.then(clickOn(text, random.fraction(), random.fraction()));
      editText(gesture, random);
      break;
    // This selects all the text and deletes it, then falls into the save case so that the emptied
    // notes are saved.
    case 2:
      gesture.then(clickOn(text, 0.5, 0.5)).then(pressKey(Qt::Key_A, Qt::ControlModifier)).then(pressKey(Qt::Key_Delete));
      [[fallthrough]];
    case 1:
      gesture.name = QStringLiteral("save the notes");
      gesture.then(clickOn([this]() -> QWidget* {
        return main() && main()->NotesWindow ? main()->NotesWindow->CommandSave : nullptr;
      }, 0.5, 0.5));
      break;
    case 3: gesture.then(closeWindow(window)); break;
    case 4: gesture.then(resizeWindow(window, random.fraction(), random.fraction())); break;
    // The wheel turns 360 units one way or the other with even chance.
    default: gesture.then(wheelOn(text, 0.5, 0.5, random.chance(0.5) ? -360 : 360, Qt::NoModifier)); break;
  }
  return gesture;
}

Gesture UserEvents::documentsWindow(SoakRandom& random) {
  const Target window = [this]() -> QWidget* { return main() ? main()->DocumentsWindow.data() : nullptr; };
  const Target view = [this]() -> QWidget* {
    return main() && main()->DocumentsWindow ? main()->DocumentsWindow->WebBrowser1 : nullptr;
  };
  Gesture gesture;
  // The weights are: wheel 3, follow a link 2, click then Page Down 1, resize 1, close 1. A wheel
  // delta of -360 is drawn 70% of the time.
  switch (random.weighted({3, 2, 1, 1, 1})) {
    case 0: gesture.then(wheelOn(view, random.fraction(), random.fraction(), random.chance(0.7) ? -360 : 360, {})); break;
    case 1: gesture.then(followLink(view, random.fraction())); break;
    case 2: gesture.then(clickOn(view, random.fraction(), random.fraction())).then(pressKey(Qt::Key_PageDown)); break;
    case 3: gesture.then(resizeWindow(window, random.fraction(), random.fraction())); break;
    default: gesture.then(closeWindow(window)); break;
  }
  return gesture;
}

// The search-log viewer: its file list, delete button, arrows, Back and
// Forward, the locate box, its web views.
Gesture UserEvents::viewerWindow(SoakRandom& random) {
  const Target window = [this]() -> QWidget* { return main() ? main()->Search->ViewerWindow.data() : nullptr; };
  // The kind is drawn once and both picks the branch below and indexes the controls array. Its ten
  // entries match the ten weights, and entries 8 and 9 only keep that length, since those kinds
  // close or resize the window instead.
  const int which = random.weighted({8, 1.5, 1, 1, 1, 1, 1.5, 1, 0.5, 2});
  const Target control = [this, which]() -> QWidget* {
    Form7* viewer = main() ? main()->Search->ViewerWindow.data() : nullptr;
    if (!viewer) return nullptr;
    QWidget* controls[] = {viewer->File1->viewport(), viewer->Command1,          viewer->PictureFilScrollH[0],
                           viewer->PictureFilScrollH[1], viewer->CommandToolBar[0], viewer->CommandToolBar[1],
                           viewer->Check1,            viewer->WebBrowser1,       viewer,
                           viewer};
    return controls[which];
  };
  Gesture gesture;
  // Kind 0 picks an item of the file list, kind 7 wheels the web view, 8 closes the window and 9
  // resizes it. Kinds 1 to 6 click their control at a drawn point.
  if (which == 0)
    gesture.then(clickListItem(
        [this]() -> QWidget* {
          Form7* viewer = main() ? main()->Search->ViewerWindow.data() : nullptr;
          return viewer ? viewer->File1 : nullptr;
        },
        random.fraction()));
  else if (which == 7)
    gesture.then(wheelOn(control, random.fraction(), random.fraction(), random.chance(0.7) ? -360 : 360, {}));
  else if (which == 8)
    gesture.then(closeWindow(window));
  else if (which == 9)
    gesture.then(resizeWindow(window, random.fraction(), random.fraction()));
  else
    gesture.then(clickOn(control, random.fraction(), random.fraction()));
  return gesture;
}

Gesture UserEvents::webLink(SoakRandom& random) {
  // The fraction is drawn now, but the list of web views shown is read when the step runs: with
  // four views, 0.6 gives index 2.
  const double view = random.fraction();
  Gesture gesture;
  gesture.then(followLink([this, view]() -> QWidget* {
    const std::vector<WebView*> views = webViewsShown(main());
    return views.empty() ? nullptr : views[static_cast<size_t>(view * views.size())];
  }, random.fraction()));
  return gesture;
}

// The about box is modal: Escape, its close button, or presses on it.
Gesture UserEvents::aboutBox(SoakRandom& random) {
  Gesture gesture;
  switch (random.weighted({5, 2, 2, 1})) {
    // Escape and the close button come with a wait of 0 to 100 given to then. The default case
    // presses on the main window behind the modal box.
    case 0: gesture.then(pressKey(Qt::Key_Escape), random.between(0, 100)); break;
    case 1: gesture.then(closeWindow([] { return about(); }), random.between(0, 100)); break;
    case 2: gesture.then(clickOn([] { return about(); }, random.fraction(), random.fraction())); break;
    default: gesture.then(clickOn([this] { return main(); }, random.fraction(), random.fraction())); break;
  }
  return gesture;
}

// Sizes and states of the main window, another window brought to the
// front, one closed.
Gesture UserEvents::windowManager(SoakRandom& random) {
  const Target mainWindow = [this]() -> QWidget* { return main(); };
  const double fx = random.fraction();
  const double fy = random.fraction();
  Gesture gesture;
  // A minimized main window is only restored: fx 0.3 gives showNormal and fx 0.7 gives
  // showMaximized.
  if (main() && main()->isMinimized()) {
    gesture.name = QStringLiteral("restore the main window");
    gesture.then([this, fx] {
      if (Form1* form = main()) fx < 0.5 ? form->showNormal() : form->showMaximized();
    });
    return gesture;
  }
  // The weights are: resize 3, maximize 1.5, restore 1.5, minimize 1, bring to front 1.5, close
  // another 1.5.
  switch (random.weighted({3, 1.5, 1.5, 1, 1.5, 1.5})) {
    case 0: gesture.then(resizeWindow(mainWindow, fx, fy)); break;
    case 1: gesture.name = QStringLiteral("maximize"); gesture.then([this] { if (main()) main()->showMaximized(); }); break;
    case 2: gesture.name = QStringLiteral("restore"); gesture.then([this] { if (main()) main()->showNormal(); }); break;
    case 3: gesture.name = QStringLiteral("minimize"); gesture.then([this] { if (main()) main()->showMinimized(); }); break;
    case 4:
      gesture.name = QStringLiteral("bring a window to the front");
      gesture.then([fx] { bringToFront(fx); });
      break;
    default:
      gesture.name = QStringLiteral("close another window");
      gesture.then(closeWindow([this, fx]() -> QWidget* {
        Form1* form = main();
        if (!form) return nullptr;
        QWidget* windows[] = {form->NotesWindow.data(), form->DocumentsWindow.data(),
                              form->Search->ViewerWindow.data()};
        // fx scales to one of three windows, so fx 0.4 gives 1.2, which truncates to the documents
        // window. A window that is not open yields null, which closeWindow hands to usable.
        return windows[static_cast<int>(fx * 3)];
      }));
      break;
  }
  return gesture;
}

// The user stops for a moment: timers run (automatic scrolling, resizing).
Gesture UserEvents::pause(SoakRandom& random) {
  Gesture gesture;
  // This is an empty step followed by a wait of 20 to 300, during which the program's timers can
  // run.
  gesture.then([] {}, random.between(20, 300));
  return gesture;
}

Gesture UserEvents::quit(SoakRandom&) {
  Gesture gesture;
  // The gesture has no steps; endsLife alone makes it end the current life.
  gesture.endsLife = true;
  return gesture;
}
