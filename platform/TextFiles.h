#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

// Whole-file reads and writes in the program's text format (Windows-1252,
// CR LF). Every file of the program goes through here:
// - reading takes regular files only, up to a size limit, and keeps the
//   reason of a failure;
// - writing replaces the file atomically, flushed and checked before it is
//   committed, so a crash, a kill or a full disk never leaves half a file or
//   an empty one, and the old file stays on any failure.
namespace TextFiles {

inline constexpr qint64 kUserFileLimit = 64 * 1024 * 1024;
inline constexpr qint64 kSettingsFileLimit = 1024 * 1024;
// The most each of the user's own files may hold: what its window opens,
// starts with and saves within a second, the text on one line included
// (bench/UserFilesBench.cpp). A larger file is refused, naming its size.
inline constexpr qint64 kNotesFileLimit = 256 * 1024;
inline constexpr qint64 kHistoryFileLimit = 256 * 1024;
inline constexpr qint64 kBookmarksFileLimit = 4 * 1024 * 1024;

struct ReadResult {
  enum class Outcome { Read, Missing, Failed };
  Outcome outcome = Outcome::Missing;
  QByteArray bytes;  // when Read
  QString error;     // when Failed
  bool read() const { return outcome == Outcome::Read; }
  bool failed() const { return outcome == Outcome::Failed; }
};
// A missing file (or a link to nothing) is not a failure.
ReadResult readBytes(const QString& path, qint64 sizeLimit = kUserFileLimit);
// Why bytes of that size are refused for a file with that limit.
QString tooLarge(qint64 size, qint64 sizeLimit, const QString& verb = QStringLiteral("is"));
// A size as the messages give it: "11 bytes", "256.1 KB", "30 MB".
QString sizeText(qint64 bytes);

// Why a write or a delete failed, in one wording for each cause whichever
// file met it: "a folder of that name is in the way", "it is read-only",
// "its folder is read-only"; otherwise the system's own words (a full disk
// is "No space left on device").
FileResult writeFailure(const QString& path, const QString& systemReason);
// What stands in the file's own place before it is written: a folder, or a
// file marked read-only (refused even where the system would allow it).
FileResult targetProblem(const QString& path);

// The user's own files. A link the user made in place of one is followed:
// that is how a file is kept in another (synced) folder.
FileResult writeBytes(const QString& path, const QByteArray& bytes);
// Each line followed by CR LF.
QByteArray joinLines(const QStringList& lines);
FileResult writeLines(const QString& path, const QStringList& lines);
// Deletes the file if there is one (through a link, the file it points to).
FileResult remove(const QString& path);

// Files the program makes for itself in its folder (the unpacked text,
// documents, pages, working files): written afresh, never through a link of
// that name, which is replaced. Scratch files, made again on every use (the
// unpacked text, pages shown once, working copies), do not wait for the disk
// to confirm the write: a power cut may lose the newest one, never the
// user's work.
enum class Durability { Synced, Scratch };
FileResult writeOwnBytes(const QString& path, const QByteArray& bytes, Durability durability);
// Deletes the file or link of that name, never what a link points to.
FileResult removeOwn(const QString& path);

bool exists(const QString& path);
bool folderExists(const QString& path);
// Text boxes keep "\n" between lines, the files CR LF.
QString withCrLf(const QString& boxText);
QString withLf(const QString& fileText);

}  // namespace TextFiles
