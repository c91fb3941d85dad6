#include "platform/AtomicRename.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace AtomicRename {

QString over(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), QFileInfo(to).filesystemAbsoluteFilePath(),
                          error);
  return error ? QString::fromStdString(error.message()) : QString();
}

}  // namespace AtomicRename
