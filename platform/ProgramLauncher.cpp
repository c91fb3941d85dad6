#include "platform/ProgramLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace ProgramLauncher {

bool startProgram(const QString& absolutePath) { return QProcess::startDetached(absolutePath, {}); }

bool openDocument(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace ProgramLauncher
