#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/OpenedFile.h"

// The notes file: the editor's text in Windows-1252 with CR LF between lines
// and one CR LF after the last. The editor separates lines with "\n".
namespace NotesFile {
QString path();
// The editor text from the file's bytes: every line end (CR LF, or a lone
// CR or LF) is a "\n".
QString editorText(const QByteArray& bytes);
// The file's bytes for a non-empty editor text.
QByteArray fileBytes(const QString& editorText);

// What a save writes for the editor's text; nothing: no file (an empty
// editor). While the editor shows what it showed when it opened the file
// (where a lone CR or LF is a line break too), the file is written as it
// was, byte for byte.
std::optional<QByteArray> savedBytes(const QString& editorText, const std::optional<OpenedFile>& opened);
}  // namespace NotesFile
