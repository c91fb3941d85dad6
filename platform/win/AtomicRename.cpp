#include "platform/AtomicRename.h"

#include <windows.h>

#include <QDir>
#include <QThread>

namespace {
// How long a replacement waits for another program to let go of the file.
constexpr int kTries = 20;
constexpr int kWaitMs = 50;

std::wstring nativeName(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// Whether another program has the file open without letting it be deleted
// or replaced (as most programs open files).
bool heldByAnother(const std::wstring& name) {
  const HANDLE handle = ::CreateFileW(name.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    ::CloseHandle(handle);
    return false;
  }
  return ::GetLastError() == ERROR_SHARING_VIOLATION;
}
}  // namespace

namespace AtomicRename {

QString over(const QString& from, const QString& to) {
  const std::wstring source = nativeName(from);
  const std::wstring target = nativeName(to);
  return whileHeld(to, [&]() -> QString {
    // Moving onto a name replaces what is there, a link included, never
    // following it.
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
      return QStringLiteral("it is read-only");
    return qt_error_string(int(error)).trimmed();
  });
}

QString whileHeld(const QString& target, const std::function<QString()>& replace) {
  const std::wstring name = nativeName(target);
  QString reason;
  bool held = true;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) QThread::msleep(kWaitMs);
    reason = replace();
    if (reason.isEmpty()) return reason;
    // Once no one holds the file, one more try decides: a holder that let
    // go between the failure and this look no longer stands in the way.
    if (!held) return reason;
    held = heldByAnother(name);
  }
  return QStringLiteral("another program has it open (%1)").arg(reason);
}

}  // namespace AtomicRename
