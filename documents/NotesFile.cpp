#include "documents/NotesFile.h"

#include <QFile>

#include "app/Module1.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
}  // namespace

namespace NotesFile {

QString path() { return Module1::appFile(QStringLiteral("NotesLumivar.Dat")); }

QString load() {
  QFile file(path());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = Windows1252::decode(file.readAll());
  if (text.endsWith(kCrLf)) text.chop(2);
  return text.replace(kCrLf, kLf);
}

bool save(const QString& editorText) {
  if (editorText.isEmpty()) return TextFiles::remove(path());
  QString text = editorText;
  return TextFiles::writeBytes(path(), Windows1252::encode(text.replace(kLf, kCrLf) + kCrLf));
}

}  // namespace NotesFile
