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

  // The export, built from a fresh corpus copy; nothing when the copy could
  // not be written or read back.
  std::optional<QByteArray> build(ExportWriter writer, ExportScope scope, const QString& heading);
  // One of the program's own files, written whole.
  bool write(const QString& path, const QByteArray& bytes, TextFiles::Durability durability);
  // Gives a saved file its title's name; the reason names where the text is
  // when that fails.
  bool rename(const QString& workingPath, const QString& targetPath);

 private:
  enum class Failure { None, Unwritable, Unreadable };
  bool fail(Failure failure, const QString& path, const QString& reason);

  Failure failure_ = Failure::None;
  QString failedPath_;
  QString reason_;
};
