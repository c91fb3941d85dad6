#include "platform/InstanceLock.h"

#include <windows.h>

#include <QDir>
#include <QThread>

#include "platform/TextFiles.h"

// The lock is the file itself, opened without sharing: no other process can
// open it while this one lives, and the system closes the handle, and so
// deletes the file, however the process ends.
namespace {

HANDLE& held() {
  static HANDLE handle = INVALID_HANDLE_VALUE;
  return handle;
}

QString& lastReason() {
  static QString reason;
  return reason;
}

// A holder's file stays "delete pending" for the moment its handle closes;
// opening it then is refused as access denied, as a read-only folder is.
constexpr int kTries = 5;
constexpr int kWaitMs = 40;

HANDLE openLockFile(const std::wstring& name) {
  // Opened as itself rather than through a link of that name.
  return ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                       nullptr);
}

bool isLink(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

InstanceLock::Outcome unavailable(const QString& path, DWORD error) {
  lastReason() = TextFiles::writeFailure(path, qt_error_string(int(error)).trimmed()).error;
  return InstanceLock::Outcome::Unavailable;
}

}  // namespace

namespace InstanceLock {

Outcome acquire(const QString& folder) {
  const QString path = lockFile(folder);
  const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
  lastReason().clear();
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) QThread::msleep(kWaitMs);
    const HANDLE handle = openLockFile(name);
    if (handle == INVALID_HANDLE_VALUE) {
      error = ::GetLastError();
      if (error == ERROR_SHARING_VIOLATION) return Outcome::HeldByAnother;
      if (error == ERROR_ACCESS_DENIED) continue;
      return unavailable(path, error);
    }
    // A link of that name is the program's own to replace: the handle,
    // opened on the link, deletes it on closing, and the next try makes
    // a plain file.
    if (isLink(handle)) {
      ::CloseHandle(handle);
      continue;
    }
    release();
    held() = handle;
    return Outcome::Acquired;
  }
  if (error == ERROR_SUCCESS) {
    lastReason() = QStringLiteral("other programs keep replacing it");
    return Outcome::Unavailable;
  }
  return unavailable(path, error);
}

QString unavailableReason() { return lastReason(); }

void release() {
  HANDLE& handle = held();
  if (handle == INVALID_HANDLE_VALUE) return;
  ::CloseHandle(handle);
  handle = INVALID_HANDLE_VALUE;
}

}  // namespace InstanceLock
