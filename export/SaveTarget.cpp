#include "export/SaveTarget.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "app/Module1.h"

namespace {

// Characters that would make a path of the name, or that some file system
// refuses in a name.
bool plainFileName(const QString& name) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  if (name.isEmpty()) return false;
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || kRefused.contains(c)) return false;
  return true;
}

QString withoutOuterBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first) == u' ') ++first;
  while (last > first && text.at(last - 1) == u' ') --last;
  return text.mid(first, last - first);
}

bool readOnly(const QFileInfo& info) {
  return !info.isWritable() || !info.permission(QFileDevice::WriteOwner);
}

}  // namespace

namespace SaveTarget {

std::optional<QString> titledPath(const QString& title, const QString& extension) {
  const QString name = withoutOuterBlanks(title);
  if (!plainFileName(name)) return std::nullopt;
  return Module1::appFile(name + extension);
}

FileResult giveName(const QString& workingPath, const QString& targetPath) {
  const QFileInfo target(targetPath);
  if (target.absoluteFilePath() == QFileInfo(workingPath).absoluteFilePath()) return {};
  // A link of that name is the program's own to replace; what it points to is
  // never touched.
  if (!target.isSymLink()) {
    if (target.isDir()) return FileResult::failure(QStringLiteral("a folder of that name is in the way"));
    if (target.exists() && readOnly(target)) return FileResult::failure(QStringLiteral("it is read-only"));
  }
  // One rename replaces the old file, so no moment leaves neither.
  std::error_code error;
  std::filesystem::rename(QFileInfo(workingPath).filesystemAbsoluteFilePath(), target.filesystemAbsoluteFilePath(),
                          error);
  if (error) return FileResult::failure(QString::fromStdString(error.message()));
  return {};
}

}  // namespace SaveTarget
