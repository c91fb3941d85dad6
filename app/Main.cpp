/*
 * Starts the program and handles outside requests to end it. Main finds the program folder and
 * ends with a message if that fails. StartIn takes the folder's instance lock, refuses to run when
 * another program holds it, and removes writer leftovers only when the lock was acquired. It then
 * shows the splash and starts its loader timer, and control returns to the event loop.
 */
#include "app/Main.h"

#include <QTimer>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "app/WriterLeftovers.h"
#include "platform/Dialogs.h"
#include "platform/EndProgram.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"

namespace {
const QString kAlreadyRunningMessage =
    QStringLiteral("Lumivar is already running from this folder. Only one can run at a time, so that neither "
                   "overwrites the other's bookmarks and search history.");
}  // namespace

void EndOnRequest() {
  if (Forms::form1Shown()) {
    Forms::form1().close();
    return;
  }
  // No main window is shown yet, so nothing of the user's needs saving. Only the unpacked text is
  // removed before ending.
  Form4::RemoveCorpusTempFile();
  endProgram();
}

void Main() {
  const ProgramFolder::Located folder = ProgramFolder::locate();
  // An empty path means the folder could not be located, and problem says why.
  if (folder.path.isEmpty()) {
    MsgBox(folder.problem);
    endProgram();
    return;
  }
  StartIn(Module1::programFolder(folder.path));
}

void StartIn(const QString& folder) {
  Module1::AppFolder = folder;
  const InstanceLock::Outcome lock = InstanceLock::acquire(Module1::AppFolder);
  // Any outcome other than HeldByAnother goes on to start, but only Acquired tidies the folder.
  if (lock == InstanceLock::Outcome::HeldByAnother) {
    MsgBox(kAlreadyRunningMessage);
    endProgram();
    return;
  }
  // Only the one program that holds the folder may tidy it.
  if (lock == InstanceLock::Outcome::Acquired) WriterLeftovers::remove(Module1::AppFolder);
  Form4& splash = Forms::form4();
  splash.show();
  splash.Timer1->start();
}
