#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The notes file: the editor's text in Windows-1252 with CR LF between lines
// and one CR LF after the last. The editor separates lines with "\n".
namespace NotesFile {
QString path();
// The editor text from the file's bytes: every line end (CR LF, or a lone
// CR or LF) is a "\n".
QString editorText(const QByteArray& bytes);
// The file's bytes for a non-empty editor text.
QByteArray fileBytes(const QString& editorText);

// The file as the editor opened it: its bytes, and the text the editor
// showed of them (where a lone CR or LF is a line break too).
struct Opened {
  QByteArray bytes;
  QString shownText;
};
// What a save writes for the editor's text; nothing: no file (an empty
// editor). While the editor shows what it showed when it opened the file,
// the file is written as it was, byte for byte: its own line ends, a lone
// CR or LF among them, and its own end.
std::optional<QByteArray> savedBytes(const QString& editorText, const std::optional<Opened>& opened);
}  // namespace NotesFile
