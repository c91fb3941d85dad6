/*
 * Converts between the notes file's Windows-1252 bytes with CR LF line ends and the editor's text
 * with "\n" line ends, and decides what a save writes.
 */
#include "documents/NotesFile.h"

#include "app/Module1.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

namespace NotesFile {

QString path() { return Module1::appFile(QStringLiteral("NotesLumivar.Dat")); }

QString editorText(const QByteArray& bytes) {
  QString text = Windows1252::decode(bytes);
  // Only one trailing CR LF is dropped, the one every saved file ends with. For example,
  // "a\r\nb\r\n" becomes "a\nb".
  if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
  // A lone CR breaks the line in the editor as well.
  return TextFiles::withLf(text).replace(u'\r', u'\n');
}

QByteArray fileBytes(const QString& editorText) {
  return Windows1252::encode(TextFiles::withCrLf(editorText) + QStringLiteral("\r\n"));
}

std::optional<QByteArray> savedBytes(const QString& editorText, const std::optional<OpenedFile>& opened) {
  // Unchanged bytes are checked first, so an untouched text writes back the original file even
  // when it is empty. Only after that check does an empty editor mean no file.
  if (const auto kept = unchangedBytes(opened, editorText)) return kept;
  if (editorText.isEmpty()) return std::nullopt;
  return fileBytes(editorText);
}

}  // namespace NotesFile
