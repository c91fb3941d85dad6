/*
 * Asks the system, except on Windows, whether the effective user may write into and enter a
 * folder. Also words why something that has a folder's name is not a folder.
 */
#include "platform/FolderAccess.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace FolderAccess {

Answer forWriting(const QString& folder) {
#ifndef Q_OS_WIN
  // The effective user's rights, as making a file would use them; a
  // read-only mount answers so whoever asks.
  if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
    // errno is saved at once, before strerror or the QString calls can change it.
    const int error = errno;
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    // Only EROFS counts as a read-only medium; every other failure, a missing folder included, is
    // Refused with the system's message.
    return {error == EROFS ? Answer::Outcome::ReadOnlyMedium : Answer::Outcome::Refused, reason};
  }
#else
  Q_UNUSED(folder);
#endif
  // On Windows, and whenever the check passes, the answer is Writable with no reason.
  return {};
}

QString whatIsInTheWay(const QString& path) {
  const QFileInfo entry(path);
  // Anything that is neither a link nor a regular file is called a special file.
  if (!entry.isSymLink())
    return entry.isFile() ? QStringLiteral("a file of that name is in the way")
                          : QStringLiteral("a special file of that name is in the way");
  // symLinkTarget gives the absolute target; when that target exists, it is taken to be something
  // other than a folder without any further check.
  const QString target = entry.symLinkTarget();
  if (!QFileInfo::exists(target)) return QStringLiteral("it is a link to \"%1\", which does not exist").arg(target);
  return QStringLiteral("it is a link to \"%1\", which is not a folder").arg(target);
}

}  // namespace FolderAccess
