#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/TextFiles.h"

// One of the user's files in the program folder (bookmarks, search history,
// notes). A failure to read, write or delete it is shown to the user, naming
// the file and the reason. A file that exists but could not be read is never
// written over or deleted afterwards: what it holds was not loaded, so
// replacing it would lose it. The size limit holds both ways: a file the
// program would refuse to read back is not written either.
class UserFile {
 public:
  UserFile(QString path, qint64 sizeLimit);

  const QString& path() const { return path_; }
  // The file's bytes; nothing when there is no file or it could not be read.
  std::optional<QByteArray> read();
  bool readFailed() const { return readFailed_; }
  // Read, but not in the file's format: reported like a file that could not
  // be read, and kept as it is from now on.
  void refuse(const QString& reason);
  // Replaces the file; false (after a message) when it was not written.
  bool write(const QByteArray& bytes);
  // Deletes the file if there is one; a file that could not be read is kept.
  bool remove();
  // Whether another program (a sync client, an editor, a shell) changed or
  // deleted the file since this one last read or wrote it, so that it is
  // taken again before it is written over. False before the first read.
  bool changedOutside() const;
  // Whether the last write or delete failed, so the file does not hold what
  // the program last meant it to.
  bool unsaved() const { return unsaved_; }

 private:
  void remember(const std::optional<QByteArray>& bytes);

  QString path_;
  qint64 sizeLimit_;
  bool readFailed_ = false;
  bool unsaved_ = false;
  // A digest of what the file held when last read or written; empty for no
  // file; nothing before the first read.
  std::optional<QByteArray> seen_;
};

// Writes one of the program's own files (TextFiles::writeOwnBytes); false,
// after the message naming it and the reason, when it was not written.
bool writeOwnFile(const QString& path, const QByteArray& bytes, TextFiles::Durability durability);

// The messages naming a file and the reason it failed.
void reportUnreadable(const QString& path, const QString& reason);
void reportUnwritable(const QString& path, const QString& reason);
void reportUndeletable(const QString& path, const QString& reason);
