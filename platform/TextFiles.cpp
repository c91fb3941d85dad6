#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "platform/Windows1252.h"

namespace {

using TextFiles::ReadResult;

ReadResult readFailure(const QString& reason) { return {ReadResult::Outcome::Failed, {}, reason}; }

QString tooLarge(qint64 sizeLimit) {
  return QStringLiteral("the file is larger than %1 MB").arg(sizeLimit / (1024 * 1024));
}

// The reason a device failed, taken before anything else can reset it.
QString reasonOf(const QFileDevice& file) { return FileResult::failure(file.errorString()).error; }

// A fresh file beside the target, created exclusively, renamed over the
// name: the rename replaces a link of that name rather than following it.
FileResult writeScratch(const QString& path, const QByteArray& bytes) {
  QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
  if (!file.open()) return FileResult::failure(reasonOf(file));
  if (file.write(bytes) != bytes.size() || !file.flush()) return FileResult::failure(reasonOf(file));
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  file.close();  // before the rename, which some systems refuse for an open file
  std::error_code error;
  std::filesystem::rename(QFileInfo(file.fileName()).filesystemAbsoluteFilePath(),
                          QFileInfo(path).filesystemAbsoluteFilePath(), error);
  if (error) return FileResult::failure(QString::fromStdString(error.message()));
  file.setAutoRemove(false);
  return {};
}

}  // namespace

namespace TextFiles {

ReadResult readBytes(const QString& path, qint64 sizeLimit) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  // A pipe or a device could block for ever or never end.
  if (!info.isFile()) return readFailure(QStringLiteral("it is not a regular file"));
  if (info.size() > sizeLimit) return readFailure(tooLarge(sizeLimit));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return readFailure(reasonOf(file));
  // What the file holds and a byte more, rather than the limit: a read sets
  // room aside for all it may get, which took longer than the read itself.
  QByteArray bytes = file.read(std::min(info.size(), sizeLimit) + 1);
  // A file that grew since it was measured is read on, up to the limit.
  if (bytes.size() > info.size() && bytes.size() <= sizeLimit) bytes += file.read(sizeLimit + 1 - bytes.size());
  if (file.error() != QFileDevice::NoError) return readFailure(reasonOf(file));
  if (bytes.size() > sizeLimit) return readFailure(tooLarge(sizeLimit));
  return {ReadResult::Outcome::Read, std::move(bytes), {}};
}

FileResult writeBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileResult::failure(reasonOf(file));
  // A buffered write that failed would otherwise still be committed, leaving
  // a short or empty file in place of the old one.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString reason = reasonOf(file);
    file.cancelWriting();
    return FileResult::failure(reason);
  }
  if (!file.commit()) return FileResult::failure(reasonOf(file));
  return {};
}

QByteArray joinLines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += Windows1252::encode(line) + "\r\n";
  return bytes;
}

FileResult writeLines(const QString& path, const QStringList& lines) { return writeBytes(path, joinLines(lines)); }

FileResult remove(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  QFile file(info.isSymLink() ? info.canonicalFilePath() : path);
  if (!file.remove()) return FileResult::failure(reasonOf(file));
  return {};
}

FileResult writeOwnBytes(const QString& path, const QByteArray& bytes, Durability durability) {
  if (durability == Durability::Scratch) return writeScratch(path, bytes);
  // The atomic write resolves a link at the moment it opens; with the link
  // gone it creates a fresh file and renames it over whatever name is there.
  if (QFileInfo(path).isSymLink()) {
    if (FileResult removed = removeOwn(path); !removed.ok()) return removed;
  }
  return writeBytes(path, bytes);
}

FileResult removeOwn(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return {};
  QFile file(path);
  if (!file.remove()) return FileResult::failure(reasonOf(file));
  return {};
}

bool exists(const QString& path) { return QFileInfo(path).isFile(); }

QString withCrLf(const QString& boxText) { return QString(boxText).replace(u'\n', QStringLiteral("\r\n")); }

QString withLf(const QString& fileText) { return QString(fileText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

void removeMatching(const QString& folder, const QString& prefix) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.startsWith(prefix, Qt::CaseInsensitive)) QFile::remove(dir.filePath(name));
  }
}

}  // namespace TextFiles
