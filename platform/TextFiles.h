#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and writes in the program's text format (Windows-1252,
// CR LF). Writes replace the file atomically, so a crash never leaves half of
// one behind.
namespace TextFiles {
bool writeBytes(const QString& path, const QByteArray& bytes);
// Each line followed by CR LF.
bool writeLines(const QString& path, const QStringList& lines);
bool exists(const QString& path);
// Text boxes keep "\n" between lines, the files CR LF.
QString withCrLf(const QString& boxText);
QString withLf(const QString& fileText);
bool folderExists(const QString& path);
// Deletes the file if there is one; true when no file is left.
bool remove(const QString& path);
// Deletes every file of the folder whose name begins with prefix, in any
// letter case ("View" takes "View1.html" and "view2.htm").
void removeMatching(const QString& folder, const QString& prefix);
}  // namespace TextFiles
