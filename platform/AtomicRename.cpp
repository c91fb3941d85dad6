/*
 * Replaces a file with std::filesystem::rename on both absolute paths and turns any error code
 * into its message; whileHeld here calls the replacement once and hands its result back.
 */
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

QString whileHeld(const QString&, const std::function<QString()>& replace) { return replace(); }

}  // namespace AtomicRename
