// The search history file: the text taken from any bytes, shown in its box,
// and written back at exit.
#include "app/QuotedField.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/TextFiles.h"

namespace {

// Every line break of the text is a CR LF, so the box's "\n" turn back into it.
bool breaksAreCrLf(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<QString> read = QuotedField::decode(bytes);
  // Bytes without a double quote are no history: kept as they are, never read.
  FUZZ_CHECK(read.has_value() == (bytes.isEmpty() || bytes.contains('"')));
  if (!read) return 0;
  const QString& history = *read;
  FUZZ_CHECK(!history.contains(u'"'));
  const QString box = TextFiles::withLf(history);
  const QString saved = TextFiles::withCrLf(box);
  if (breaksAreCrLf(history)) FUZZ_CHECK(saved == history);
  // What exit writes reads back as the same history, and the same file again.
  const QByteArray file = QuotedField::encode(saved);
  FUZZ_CHECK(QuotedField::decode(file) == saved);
  FUZZ_CHECK(QuotedField::encode(TextFiles::withCrLf(TextFiles::withLf(*QuotedField::decode(file)))) == file);
  return 0;
}
