/*
 * Creates each window lazily and runs its Form_Load once per creation. QPointer clears itself when
 * the window is deleted, so a closed window is rebuilt and reloaded on the next call rather than
 * left dangling.
 */
#include "app/Forms.h"

#include <QPointer>

#include "app/Form1.h"
#include "app/Form4.h"

namespace {
QPointer<Form1> mainWindow;
QPointer<Form4> splashWindow;
}  // namespace

namespace Forms {

Form1& form1() {
  if (!mainWindow) {
    mainWindow = new Form1();
    mainWindow->Form_Load();
  }
  return *mainWindow;
}

// Creating is not enough: a main window that exists but is hidden counts as not shown.
bool form1Shown() { return mainWindow && mainWindow->isVisible(); }

Form4& form4() {
  if (!splashWindow) {
    splashWindow = new Form4();
    splashWindow->Form_Load();
  }
  return *splashWindow;
}

bool form4Loaded() { return !splashWindow.isNull(); }

}  // namespace Forms
