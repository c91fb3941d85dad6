/*
 * Sends start and open requests to an installed launcher when there is one. Otherwise it sends
 * them to Qt, after turning a handle path into one that other processes can open.
 */
#include "platform/ProgramLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "platform/ProgramFolder.h"

namespace ProgramLauncher {

namespace {
Launcher* installed = nullptr;
}  // namespace

bool startProgram(const QString& absolutePath) {
  if (installed) return installed->startProgram(absolutePath);
  return QProcess::startDetached(ProgramFolder::forOtherPrograms(absolutePath), {});
}

bool openDocument(const QString& path) {
  if (installed) return installed->openDocument(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramFolder::forOtherPrograms(path)));
}

// Returns the previous launcher so that a caller can put it back.
Launcher* install(Launcher* launcher) {
  Launcher* previous = installed;
  installed = launcher;
  return previous;
}

}  // namespace ProgramLauncher
