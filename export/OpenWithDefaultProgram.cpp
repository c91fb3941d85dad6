/*
 * Opens a file with its default program, and shows a message box when that fails.
 */
#include "export/OpenWithDefaultProgram.h"

#include "platform/Dialogs.h"
#include "platform/ProgramLauncher.h"

void openWithDefaultProgram(const QString& path) {
  if (!ProgramLauncher::openDocument(path))
    MsgBox(QStringLiteral("No program could be found to open \"%1\".").arg(path));
}
