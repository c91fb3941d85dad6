/*
 * One export's working scope. The constructor shows the wait cursor; the destructor restores it,
 * deletes the corpus copy and reports the first failure. write and rename record failures through
 * fail, which keeps only the first.
 */
#include "export/ExportSession.h"

#include <QApplication>

#include "export/CorpusCopy.h"
#include "export/SaveTarget.h"
#include "platform/EmbeddedResources.h"
#include "platform/TextFiles.h"
#include "platform/UserFile.h"

ExportSession::ExportSession() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Processing events lets the wait cursor appear before the work starts.
  QCoreApplication::processEvents();
}

ExportSession::~ExportSession() {
  QCoreApplication::processEvents();
  QApplication::restoreOverrideCursor();
  DeleteCorpusCopy();
  if (failed_) reportUnwritable(failedPath_, reason_);
}

QByteArray ExportSession::build(ExportWriter writer, ExportScope scope, const QString& heading) {
  TextFiles::ReadResult corpus;
  // When the copy cannot be written, corpus is never read, so read() is false and the embedded
  // bytes are used instead.
  if (WriteCorpusCopy().ok()) corpus = TextFiles::readBytes(CorpusCopyPath());
  const QByteArray text =
      corpus.read() ? corpus.bytes : EmbeddedResources::customData(EmbeddedResources::kCorpusText);
  return writer(text, scope, heading);
}

bool ExportSession::write(const QString& path, const QByteArray& bytes, TextFiles::Durability durability,
                          const QString& reportedAs) {
  const FileResult written = TextFiles::writeOwnBytes(path, bytes, durability);
  if (written.ok()) return true;
  // If nothing blocks the path itself, the failure is reported under reportedAs; otherwise it is
  // reported under the path.
  return fail(TextFiles::targetProblem(path).ok() ? reportedAs : path, written.error);
}

bool ExportSession::rename(const QString& workingPath, const QString& targetPath) {
  const FileResult named = SaveTarget::giveName(workingPath, targetPath);
  return named.ok() ||
         fail(targetPath, QStringLiteral("%1; the text is saved in \"%2\"").arg(named.error, workingPath));
}

bool ExportSession::fail(const QString& path, const QString& reason) {
  // Only the first failure is recorded. Later calls still return false so that callers stop.
  if (!failed_) {
    failed_ = true;
    failedPath_ = path;
    reason_ = reason;
  }
  return false;
}
