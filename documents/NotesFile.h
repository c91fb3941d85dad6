#pragma once
#include <QString>

// The notes file: the editor's text in Windows-1252 with CR LF between lines
// and one CR LF after the last. The editor separates lines with "\n".
namespace NotesFile {
QString path();
// The editor text; empty when there is no file.
QString load();
// Writes the text, or deletes the file when the text is empty. False when
// the file could not be written or deleted.
bool save(const QString& editorText);
}  // namespace NotesFile
