#pragma once
#include <QByteArray>
#include <QString>

// The notes file: the editor's text in Windows-1252 with CR LF between lines
// and one CR LF after the last. The editor separates lines with "\n".
namespace NotesFile {
QString path();
// The editor text from the file's bytes.
QString editorText(const QByteArray& bytes);
// The file's bytes for a non-empty editor text.
QByteArray fileBytes(const QString& editorText);
}  // namespace NotesFile
