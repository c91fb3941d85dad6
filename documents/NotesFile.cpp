#include "documents/NotesFile.h"

#include <QFile>

#include "app/Module1.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

namespace NotesFile {

QString path() { return Module1::appFile(QStringLiteral("NotesLumivar.Dat")); }

QString load() {
  QFile file(path());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = Windows1252::decode(file.readAll());
  if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
  return TextFiles::withLf(text);
}

bool save(const QString& editorText) {
  if (editorText.isEmpty()) return TextFiles::remove(path());
  return TextFiles::writeBytes(path(), Windows1252::encode(TextFiles::withCrLf(editorText) + QStringLiteral("\r\n")));
}

}  // namespace NotesFile
