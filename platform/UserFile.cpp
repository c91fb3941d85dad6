/*
 * Wraps one user file, shows a message for each failed read, write or delete, and keeps a SHA-256
 * digest of what it last read or wrote so that changedOutside can compare the file on disk against
 * it. Once read or refuse sets readFailed_, write and remove change nothing and return false.
 * Write and remove set unsaved_ from their outcome and update the digest only when they succeed.
 */
#include "platform/UserFile.h"

#include <QCryptographicHash>

#include "platform/Dialogs.h"

namespace {

// A SHA-256 digest is never empty, so the empty array stands only for a missing file, and an empty
// file differs from no file.
QByteArray digestOf(const std::optional<QByteArray>& bytes) {
  return bytes ? QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256) : QByteArray();
}

}  // namespace

UserFile::UserFile(QString path, qint64 sizeLimit) : path_(std::move(path)), sizeLimit_(sizeLimit) {}

std::optional<QByteArray> UserFile::read() {
  TextFiles::ReadResult result = TextFiles::readBytes(path_, sizeLimit_);
  readFailed_ = result.failed();
  if (readFailed_) reportUnreadable(path_, result.error);
  // A missing file is not a failure: absence is remembered, so a file created later by another
  // program counts as a change.
  if (!result.read()) {
    remember(std::nullopt);
    return std::nullopt;
  }
  remember(result.bytes);
  return std::move(result.bytes);
}

void UserFile::remember(const std::optional<QByteArray>& bytes) { seen_ = digestOf(bytes); }

bool UserFile::changedOutside() const {
  // Before the first read there is nothing to compare, and after a failed read nothing was loaded
  // that could be lost.
  if (!seen_ || readFailed_) return false;
  const TextFiles::ReadResult now = TextFiles::readBytes(path_, sizeLimit_);
  // A file that cannot be read now is reported by the write that follows.
  if (now.failed()) return false;
  return digestOf(now.read() ? std::optional<QByteArray>(now.bytes) : std::nullopt) != *seen_;
}

void UserFile::refuse(const QString& reason) {
  readFailed_ = true;
  reportUnreadable(path_, reason);
}

bool UserFile::write(const QByteArray& bytes) {
  if (readFailed_) {
    reportUnwritable(path_, QStringLiteral("it could not be read, so it is left as it was"));
    return false;
  }
  // A refused write sets unsaved_ but keeps the digest, so changedOutside still compares against
  // the last good version.
  if (bytes.size() > sizeLimit_) {
    unsaved_ = true;
    reportUnwritable(path_, TextFiles::tooLarge(bytes.size(), sizeLimit_, QStringLiteral("would be")));
    return false;
  }
  const FileResult result = TextFiles::writeBytes(path_, bytes);
  unsaved_ = !result.ok();
  if (unsaved_)
    reportUnwritable(path_, result.error);
  else
    remember(bytes);
  return result.ok();
}

bool UserFile::remove() {
  if (readFailed_) return false;
  const FileResult result = TextFiles::remove(path_);
  unsaved_ = !result.ok();
  if (unsaved_)
    reportUndeletable(path_, result.error);
  else
    remember(std::nullopt);
  return result.ok();
}

bool writeOwnFile(const QString& path, const QByteArray& bytes, TextFiles::Durability durability) {
  const FileResult result = TextFiles::writeOwnBytes(path, bytes, durability);
  if (!result.ok()) reportUnwritable(path, result.error);
  return result.ok();
}

void reportUnreadable(const QString& path, const QString& reason) {
  MsgBox(QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, reason));
}

void reportUnwritable(const QString& path, const QString& reason) {
  MsgBox(QStringLiteral("The file \"%1\" cannot be written: %2.").arg(path, reason));
}

void reportUndeletable(const QString& path, const QString& reason) {
  MsgBox(QStringLiteral("The file \"%1\" cannot be deleted: %2.").arg(path, reason));
}
