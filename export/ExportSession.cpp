#include "export/ExportSession.h"

#include <QApplication>

#include "export/CorpusCopy.h"
#include "export/SaveTarget.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"

ExportSession::ExportSession() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents();
}

ExportSession::~ExportSession() {
  QCoreApplication::processEvents();
  QApplication::restoreOverrideCursor();
  DeleteCorpusCopy();
  if (failure_ == Failure::Unwritable) reportUnwritable(failedPath_, reason_);
  if (failure_ == Failure::Unreadable) reportUnreadable(failedPath_, reason_);
}

std::optional<QByteArray> ExportSession::build(ExportWriter writer, ExportScope scope, const QString& heading) {
  if (const FileResult copied = WriteCorpusCopy(); !copied.ok()) {
    fail(Failure::Unwritable, CorpusCopyPath(), copied.error);
    return std::nullopt;
  }
  const TextFiles::ReadResult corpus = TextFiles::readBytes(CorpusCopyPath());
  if (!corpus.read()) {
    fail(Failure::Unreadable, CorpusCopyPath(), corpus.failed() ? corpus.error : QStringLiteral("it has disappeared"));
    return std::nullopt;
  }
  return writer(corpus.bytes, scope, heading);
}

bool ExportSession::write(const QString& path, const QByteArray& bytes, TextFiles::Durability durability) {
  const FileResult written = TextFiles::writeOwnBytes(path, bytes, durability);
  return written.ok() || fail(Failure::Unwritable, path, written.error);
}

bool ExportSession::rename(const QString& workingPath, const QString& targetPath) {
  const FileResult named = SaveTarget::giveName(workingPath, targetPath);
  return named.ok() ||
         fail(Failure::Unwritable, targetPath,
              QStringLiteral("%1; the text is saved in \"%2\"").arg(named.error, workingPath));
}

bool ExportSession::fail(Failure failure, const QString& path, const QString& reason) {
  if (failure_ == Failure::None) {
    failure_ = failure;
    failedPath_ = path;
    reason_ = reason;
  }
  return false;
}
