#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/TextFiles.h"

namespace {

struct Held {
  int fd = -1;
  QString path;
};

Held& held() {
  static Held lock;
  return lock;
}

QString& lastReason() {
  static QString reason;
  return reason;
}

// The lock file, never opened through a link: a link of that name is the
// program's own to replace, so the lock cannot create or hold a file elsewhere.
int openLockFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(name.constData(), flags, 0644);
  if (fd < 0 && errno == ELOOP && QFileInfo(path).isSymLink() && ::unlink(name.constData()) == 0)
    fd = ::open(name.constData(), flags, 0644);
  return fd;
}

// Whether the open file is still the one at that name: a holder that ends
// removes its file, and one opened just before is then no lock at all.
bool stillNamed(int fd, const QString& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

InstanceLock::Outcome unavailable(const QString& reason) {
  lastReason() = reason;
  return InstanceLock::Outcome::Unavailable;
}

QString systemReason(const QString& path, int error) {
  return TextFiles::writeFailure(path, QString::fromLocal8Bit(std::strerror(error))).error;
}

}  // namespace

namespace InstanceLock {

Outcome acquire(const QString& folder) {
  const QString path = lockFile(folder);
  lastReason().clear();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = openLockFile(path);
    if (fd < 0) return unavailable(systemReason(path, errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? Outcome::HeldByAnother : unavailable(systemReason(path, error));
    }
    if (stillNamed(fd, path)) {
      release();
      held() = {fd, path};
      return Outcome::Acquired;
    }
    ::close(fd);
  }
  return unavailable(QStringLiteral("other programs keep replacing it"));
}

QString unavailableReason() { return lastReason(); }

void release() {
  Held& lock = held();
  if (lock.fd < 0) return;
  // Removed while still locked, so the next start never locks a file that
  // is about to go.
  ::unlink(QFile::encodeName(lock.path).constData());
  ::close(lock.fd);
  lock = {};
}

}  // namespace InstanceLock
