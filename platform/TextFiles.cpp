#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Windows1252.h"

namespace TextFiles {

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool writeLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += Windows1252::encode(line) + "\r\n";
  return writeBytes(path, bytes);
}

bool exists(const QString& path) { return QFileInfo(path).isFile(); }

QString withCrLf(const QString& boxText) { return QString(boxText).replace(u'\n', QStringLiteral("\r\n")); }

QString withLf(const QString& fileText) { return QString(fileText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

bool remove(const QString& path) { return !exists(path) || QFile::remove(path); }

void removeMatching(const QString& folder, const QString& prefix) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.startsWith(prefix, Qt::CaseInsensitive)) QFile::remove(dir.filePath(name));
  }
}

}  // namespace TextFiles
