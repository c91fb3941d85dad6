/*
 * Routes every dialog to the Qt boxes, or to an installed double when there is one; MsgBox passes
 * its prompt through ProgramFolder::shown before asking.
 */
#include "platform/Dialogs.h"

#include "platform/ProgramFolder.h"
#include "platform/QtDialogs.h"

namespace {
Dialogs* installed = nullptr;
}

Dialogs& Dialogs::current() {
  static QtDialogs qtDialogs;
  return installed ? *installed : qtDialogs;
}

Dialogs* Dialogs::install(Dialogs* dialogs) {
  Dialogs* previous = installed;
  installed = dialogs;
  return previous;
}

MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) {
  return Dialogs::current().messageBox(ProgramFolder::shown(prompt), buttons, title, icon);
}
