/*
 * Finds the folder the program runs from. On Linux, when the folder's byte name comes back changed
 * from Qt's file-name decoding and encoding, it opens a directory handle on the folder and gives
 * that handle's /proc path instead. The handle's path and the real name are kept in two
 * process-wide strings that only locate() sets. shown() and forOtherPrograms() leave text
 * unchanged until locate() has taken the handle route.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#endif

namespace {

// The handle's path and the name it stands for, once a folder needed one.
QString& handlePath() {
  static QString path;
  return path;
}
QString& handleShownAs() {
  static QString name;
  return name;
}

#ifdef Q_OS_LINUX
// The folder of the running program file, as bytes.
QByteArray programFolderBytes() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink does not end the text with a null, and it fills the whole buffer when the path is
  // longer, so a full buffer counts as a failure.
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer)) return {};
  const QByteArray file(buffer, length);
  const qsizetype slash = file.lastIndexOf('/');
  // For "/opt/app/bin/prog" this gives "/opt/app/bin"; a program straight under the root gives
  // "/".
  return slash <= 0 ? QByteArray("/") : file.left(slash);
}
#endif

}  // namespace

namespace ProgramFolder {

Located locate() {
#ifdef Q_OS_LINUX
  const QByteArray bytes = programFolderBytes();
  if (!bytes.isEmpty() && QFile::encodeName(QFile::decodeName(bytes)) != bytes) {
    const QString name = QFile::decodeName(bytes);
    const int handle = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
      return {{},
              QStringLiteral("The folder \"%1\" holding Lumivar cannot be used: its name is not in the UTF-8 encoding "
                             "and it cannot be opened by its bytes (%2). Lumivar has written nothing. Rename the "
                             "folder and start it again.")
                  .arg(name, QString::fromLocal8Bit(std::strerror(errno)))};
    handlePath() = QStringLiteral("/proc/self/fd/%1").arg(handle);
    handleShownAs() = name;
    return {handlePath(), {}};
  }
#endif
  return {QCoreApplication::applicationDirPath(), {}};
}

QString shown(const QString& text) {
  if (handlePath().isEmpty()) return text;
  return QString(text).replace(handlePath(), handleShownAs());
}

QString forOtherPrograms(const QString& path) {
  if (handlePath().isEmpty() || !path.startsWith(handlePath())) return path;
  const QString own = QStringLiteral("/proc/self/fd/");
  return QStringLiteral("/proc/%1/fd/").arg(QCoreApplication::applicationPid()) + path.mid(own.size());
}

}  // namespace ProgramFolder
