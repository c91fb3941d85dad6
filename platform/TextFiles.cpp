#include "platform/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cmath>
#include <optional>

#include "platform/AtomicRename.h"
#include "platform/Windows1252.h"

namespace {

using TextFiles::ReadResult;

ReadResult readFailure(const QString& reason) { return {ReadResult::Outcome::Failed, {}, reason}; }

ReadResult readFailure(const QFileDevice& file) { return readFailure(FileResult::failure(file.errorString()).error); }

// Why the device failed, in the one wording for its cause; taken before
// anything else can reset it.
FileResult failureOf(const QString& path, const QFileDevice& file) {
  return TextFiles::writeFailure(path, file.errorString());
}

// A write that only partly fits (a nearly full disk) comes back short
// without a reason: writing the rest then fails with the system's own. The
// same holds for a flush that writes only part of the buffer.
bool writeAll(QFileDevice& file, const QByteArray& bytes) {
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  if (file.flush()) return true;
  file.unsetError();
  return file.flush();
}

// The folder the file is written in: a link's target's folder for a link.
QFileInfo folderOf(const QFileInfo& file) {
  return QFileInfo(file.isSymLink() ? QFileInfo(file.symLinkTarget()).absolutePath() : file.absolutePath());
}

// What keeps anything from being written at the file's place: a folder of
// that name, or a folder that takes no new files.
std::optional<QString> placeProblem(const QFileInfo& file) {
  if (file.isDir()) return QStringLiteral("a folder of that name is in the way");
  const QFileInfo folder = folderOf(file);
  if (folder.isDir() && !folder.isWritable()) return QStringLiteral("its folder is read-only");
  return std::nullopt;
}

// A fresh file beside the target, created exclusively, renamed over the
// name: the rename replaces a link of that name rather than following it.
// On Linux the file has no name until it is whole, so a kill while it is
// written leaves nothing behind. A temporary file's close() keeps its handle
// open, and Windows refuses to rename an open file: the handle is closed for
// real, by the end of the object, before the rename.
FileResult writeScratch(const QString& path, const QByteArray& bytes) {
  QString written;
  {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return failureOf(path, file);
    if (!writeAll(file, bytes)) return failureOf(path, file);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    written = file.fileName();
    if (written.isEmpty()) return failureOf(path, file);
    file.setAutoRemove(false);
  }
  if (const QString reason = AtomicRename::over(written, path); !reason.isEmpty()) {
    QFile::remove(written);
    return TextFiles::writeFailure(path, reason);
  }
  return {};
}

// The file written whole beside its target and put in its place, or left
// as it was.
FileResult saveWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failureOf(path, file);
  // A buffered write that failed would otherwise still be committed, leaving
  // a short or empty file in place of the old one.
  if (!writeAll(file, bytes) || file.error() != QFileDevice::NoError) {
    FileResult failure = failureOf(path, file);
    file.cancelWriting();
    return failure;
  }
  if (!file.commit()) return failureOf(path, file);
  return {};
}

}  // namespace

namespace TextFiles {

ReadResult readBytes(const QString& path, qint64 sizeLimit) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  // A pipe or a device could block for ever or never end.
  if (!info.isFile()) return readFailure(QStringLiteral("it is not a regular file"));
  if (info.size() > sizeLimit) return readFailure(tooLarge(info.size(), sizeLimit));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return readFailure(file);
  // What the file holds and a byte more, rather than the limit: a read sets
  // room aside for all it may get, which took longer than the read itself.
  QByteArray bytes = file.read(std::min(info.size(), sizeLimit) + 1);
  // A file that grew since it was measured is read on, up to the limit.
  if (bytes.size() > info.size() && bytes.size() <= sizeLimit) bytes += file.read(sizeLimit + 1 - bytes.size());
  if (file.error() != QFileDevice::NoError) return readFailure(file);
  if (bytes.size() > sizeLimit) return readFailure(tooLarge(bytes.size(), sizeLimit));
  return {ReadResult::Outcome::Read, std::move(bytes), {}};
}

QString tooLarge(qint64 size, qint64 sizeLimit, const QString& verb) {
  return QStringLiteral("it %1 %2, larger than the %3 this file may hold")
      .arg(verb, sizeText(size), sizeText(sizeLimit));
}

QString sizeText(qint64 bytes) {
  if (bytes < 1024) return QStringLiteral("%1 bytes").arg(bytes);
  static const char* const kUnits[] = {"KB", "MB", "GB"};
  double value = bytes / 1024.0;
  int unit = 0;
  while (unit < 2 && value >= 1024) {
    value /= 1024;
    ++unit;
  }
  // Rounded up, so that a size over a limit never reads as the limit.
  const double tenths = std::ceil(value * 10 - 1e-9) / 10;
  return QStringLiteral("%1 %2").arg(QString::number(tenths, 'f', tenths == std::floor(tenths) ? 0 : 1),
                                     QLatin1String(kUnits[unit]));
}

FileResult writeFailure(const QString& path, const QString& systemReason) {
  if (const std::optional<QString> problem = placeProblem(QFileInfo(path))) return FileResult::failure(*problem);
  return FileResult::failure(systemReason);
}

FileResult targetProblem(const QString& path) {
  const QFileInfo file(path);
  if (const std::optional<QString> problem = placeProblem(file)) return FileResult::failure(*problem);
  // Root may write a read-only file; the mark is the user's all the same.
  if (file.isFile() && (!file.isWritable() || !file.permission(QFileDevice::WriteOwner)))
    return FileResult::failure(QStringLiteral("it is read-only"));
  return {};
}

FileResult writeBytes(const QString& path, const QByteArray& bytes) {
  if (FileResult blocked = targetProblem(path); !blocked.ok()) return blocked;
  const QString error = AtomicRename::whileHeld(path, [&] { return saveWhole(path, bytes).error; });
  return error.isEmpty() ? FileResult{} : FileResult::failure(error);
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
  if (!file.remove()) return writeFailure(path, file.errorString());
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
  if (!file.remove()) return writeFailure(path, file.errorString());
  return {};
}

bool exists(const QString& path) { return QFileInfo(path).isFile(); }

QString withCrLf(const QString& boxText) { return QString(boxText).replace(u'\n', QStringLiteral("\r\n")); }

QString withLf(const QString& fileText) { return QString(fileText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

}  // namespace TextFiles
