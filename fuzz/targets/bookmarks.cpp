// The bookmarks file: its lines taken as entries, the entries' label, key
// and jump, and the file written back.
#include <QStringList>
#include <memory>

#include "bookmarks/BookmarkEntry.h"
#include "corpus/CorpusLines.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/LoadedText.h"
#include "platform/TextFiles.h"

namespace {

constexpr qsizetype kMostEntriesChecked = 64;

// A small text of the program's format to jump in.
const DisplayText& jumpText() {
  static const std::unique_ptr<DisplayText> text = loadedText(
      "~Livre Un - Chapitre 1\r\n\r\n 1. Au commencement \xe9tait la parole.\r\n 2  Lumi\xe8re ~ et "
      "t\xe9n\xe8" "bres.\r\n\r\n~Livre Un - Chapitre 10\r\n\r\n 1. Dix.\r\n.....\0\0",
      60);
  return *text;
}

void checkEntry(const QString& entry) {
  const BookmarkEntry::Parts parts = BookmarkEntry::split(entry);
  FUZZ_CHECK(!parts.label.contains(BookmarkEntry::kSeparator));
  FUZZ_CHECK((entry.contains(BookmarkEntry::kSeparator) ? parts.label + u'~' + parts.key : parts.key) == entry);
  // A new label keeps the entry's key, so its jump.
  const QString label = CorpusLines::trimBlanks(parts.label);
  const QString renamed = BookmarkEntry::renamed(label, parts.key);
  FUZZ_CHECK(BookmarkEntry::split(renamed).key == parts.key);
  const DisplayText& text = jumpText();
  const int line = BookmarkEntry::jumpLine(text.SourceLines, text.DisplayLineCount, entry);
  FUZZ_CHECK(line >= 0 && line <= text.DisplayLineCount);
  // The line begins with the jump text, or with the key's own "." in place of its "~".
  QString asWritten = BookmarkEntry::jumpText(entry);
  if (asWritten.startsWith(u'~')) asWritten[0] = u'.';
  if (line > 0)
    FUZZ_CHECK(text.SourceLines[line].startsWith(BookmarkEntry::jumpText(entry)) ||
               text.SourceLines[line].startsWith(asWritten));
}

// A bookmark made on a line of the text finds that line again. (A "~" after
// its first character, which no line of the text has, would be taken for
// the separator.)
void checkMadeEntry(const QString& line) {
  const QString sourceLine = CorpusLines::trimBlanks(line);
  if (sourceLine.isEmpty() || sourceLine.indexOf(BookmarkEntry::kSeparator, 1) >= 0) return;
  const std::vector<QString> sourceLines = {QString(), sourceLine};
  FUZZ_CHECK(BookmarkEntry::jumpLine(sourceLines, 1, BookmarkEntry::forLine(sourceLine)) == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  checkMadeEntry(input.anyText());
  const QByteArray bytes = input.rest();
  const QStringList entries = LineReader::allLines(bytes, LineReader::Nul::IsText);
  // Written back, the file reads as the same entries, byte for byte when it
  // ended its last line.
  const QByteArray written = TextFiles::joinLines(entries);
  FUZZ_CHECK(LineReader::allLines(written, LineReader::Nul::IsText) == entries);
  if (bytes.isEmpty() || bytes.endsWith("\r\n")) FUZZ_CHECK(written == bytes);
  for (const QString& entry : entries.mid(0, kMostEntriesChecked)) checkEntry(entry);
  return 0;
}
