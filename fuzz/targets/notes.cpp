// The notes file: the editor's text decoded from any bytes, and saved again.
#include "documents/NotesFile.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/Windows1252.h"

namespace {

bool hasLoneLineFeed(const QByteArray& bytes) {
  for (qsizetype i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString text = NotesFile::editorText(bytes);
  // Text read from the file can always be saved without a loss.
  FUZZ_CHECK(Windows1252::unencodable(text).isEmpty());
  if (text.isEmpty()) return 0;  // an empty editor saves no file
  const QByteArray saved = NotesFile::fileBytes(text);
  FUZZ_CHECK(NotesFile::editorText(saved) == text);
  if (bytes.endsWith("\r\n") && !hasLoneLineFeed(bytes)) FUZZ_CHECK(saved == bytes);
  return 0;
}
