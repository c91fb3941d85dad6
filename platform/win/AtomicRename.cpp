#include "platform/AtomicRename.h"

#include <windows.h>

#include <QDir>
#include <QThread>

namespace {
// Another program reading the file (a viewer, a virus scanner, a backup)
// holds it for a moment: the replacement waits that long before giving up.
constexpr int kTries = 20;
constexpr int kWaitMs = 50;

std::wstring nativeName(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

bool heldByAnother(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}
}  // namespace

namespace AtomicRename {

QString over(const QString& from, const QString& to) {
  const std::wstring source = nativeName(from);
  const std::wstring target = nativeName(to);
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) QThread::msleep(kWaitMs);
    // A link of the target's name is itself replaced: moving onto a name
    // never follows what is there.
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return {};
    error = ::GetLastError();
    if (!heldByAnother(error)) return qt_error_string(int(error));
  }
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    return QStringLiteral("it is read-only");
  return QStringLiteral("another program has it open (%1)").arg(qt_error_string(int(error)).trimmed());
}

}  // namespace AtomicRename
