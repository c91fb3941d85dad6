#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "export/ExportScope.h"
#include "platform/TextFiles.h"

// The working time of one export, from the hourglass to the restored
// pointer: the corpus copy is made and read back, the files are written, and
// at the end (on every path) the copy is deleted. The first failure is shown
// only then, once the pointer is back.
class ExportSession {
 public:
  ExportSession();
  ~ExportSession();
  ExportSession(const ExportSession&) = delete;
  ExportSession& operator=(const ExportSession&) = delete;

  // The export, built from a fresh corpus copy, or from the embedded text
  // itself (the same bytes) when the copy cannot be written or read back: a
  // nearly full disk may still hold the export, and when it cannot, the
  // failure is the export's own, not the copy's.
  QByteArray build(ExportWriter writer, ExportScope scope, const QString& heading);
  // One of the program's own files, written whole. A failure is reported
  // under `reportedAs` (the save the user asked for, when the file is its
  // working file), unless what blocks it is in the file's own place.
  bool write(const QString& path, const QByteArray& bytes, TextFiles::Durability durability,
             const QString& reportedAs);
  // Gives a saved file its title's name; the reason names where the text is
  // when that fails.
  bool rename(const QString& workingPath, const QString& targetPath);

 private:
  bool fail(const QString& path, const QString& reason);

  bool failed_ = false;
  QString failedPath_;
  QString reason_;
};
