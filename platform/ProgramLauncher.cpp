#include "platform/ProgramLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace ProgramLauncher {

namespace {
Launcher* installed = nullptr;
}  // namespace

bool startProgram(const QString& absolutePath) {
  if (installed) return installed->startProgram(absolutePath);
  return QProcess::startDetached(absolutePath, {});
}

bool openDocument(const QString& path) {
  if (installed) return installed->openDocument(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Launcher* install(Launcher* launcher) {
  Launcher* previous = installed;
  installed = launcher;
  return previous;
}

}  // namespace ProgramLauncher
