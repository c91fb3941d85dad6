#pragma once
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>

// A real small disk for the tests that need the system's own answer to a
// full or read-only file system: a fresh tmpfs mounted over a folder in a
// child process's own mount namespace, so nothing outside the child sees it.
namespace ScratchDisk {

namespace detail {

inline bool writeProcFile(const char* path, const QByteArray& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.constData(), text.size()) == text.size();
  ::close(fd);
  return written;
}

// Root may have its own mount namespace; anyone else gets one inside a user
// namespace where they are root.
inline bool enterOwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const QByteArray uid = QByteArray::number(::getuid());
  const QByteArray gid = QByteArray::number(::getgid());
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeProcFile("/proc/self/setgroups", "deny") &&
         writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
         writeProcFile("/proc/self/gid_map", "0 " + gid + " 1");
}

constexpr int kUnavailable = 77;

}  // namespace detail

// Runs work in a child that sees a tmpfs of `bytes` bytes at folder, and
// returns the text work returned; nothing when the system allows no such
// mount (the caller skips its test then).
inline std::optional<QString> run(const QString& folder, qint64 bytes, const std::function<QString()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (!detail::enterOwnMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
      ::_exit(detail::kUnavailable);
    const QByteArray answer = work().toUtf8();
    const bool sent = ::write(channel[1], answer.constData(), answer.size()) == answer.size();
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  QByteArray answer;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == detail::kUnavailable) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("(the child process failed)");
  return QString::fromUtf8(answer);
}

// Inside work: makes the scratch disk read-only.
inline bool makeReadOnly(const QString& folder) {
  return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace ScratchDisk
