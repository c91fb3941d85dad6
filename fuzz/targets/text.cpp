// The text loader and wrapper, and the exports' walk over the same bytes:
// any bytes as the embedded text file.
#include <QStringList>

#include "corpus/CorpusLines.h"
#include "export/HtmlPage.h"
#include "export/TextExport.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/LoadedText.h"
#include "search/LoweredText.h"

namespace {

// The lines as read, blanks trimmed, without the empty ones: what the loader
// must keep, in order.
QStringList nonEmptyLines(const QByteArray& bytes) {
  QStringList lines;
  LineReader reader(bytes);
  while (!reader.atEnd()) {
    const QString line = CorpusLines::trimBlanks(reader.readLine());
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

// The display lines from first on that make up one kept line; returns the
// last of them. Continuation pieces have no source line and begin with the
// blank the line was broken at.
int checkPieces(const DisplayText& text, int first, int wrapWidth) {
  const QString& source = text.SourceLines[first];
  QString joined = text.DisplayLines[first];
  int last = first;
  while (last < text.DisplayLineCount && text.SourceLines[last + 1].isEmpty() &&
         !text.DisplayLines[last + 1].isEmpty()) {
    FUZZ_CHECK(text.DisplayLines[last].size() >= wrapWidth);
    FUZZ_CHECK(text.DisplayLines[last + 1].startsWith(u' '));
    joined += text.DisplayLines[++last];
  }
  FUZZ_CHECK(joined == source);
  FUZZ_CHECK(!CorpusLines::isHeading(source) || last == first);
  return last;
}

void checkDisplayText(const DisplayText& text, const QByteArray& bytes, int wrapWidth) {
  FUZZ_CHECK(text.DisplayLineCount >= 1 && text.DisplayLineCount <= DisplayText::kCapacity);
  QStringList kept;
  int emptyRun = 0;
  bool textSeen = false;
  for (int i = 1; i <= text.DisplayLineCount; ++i) {
    const QString& source = text.SourceLines[i];
    if (source.isEmpty()) {
      FUZZ_CHECK(text.DisplayLines[i].isEmpty());
      // One empty line after a text line, two at the very start; the count
      // may end one line further, never written, when the text ends with
      // empty lines the loader dropped.
      const int most = (textSeen ? 1 : 2) + (i == text.DisplayLineCount ? 1 : 0);
      FUZZ_CHECK(++emptyRun <= most);
      continue;
    }
    FUZZ_CHECK(CorpusLines::trimBlanks(source) == source);
    emptyRun = 0;
    textSeen = true;
    kept << source;
    i = checkPieces(text, i, wrapWidth);
  }
  FUZZ_CHECK(kept == nonEmptyLines(bytes));
  for (const QString& chapter : text.FirstBookChapters) FUZZ_CHECK(chapter.startsWith(text.Books.first()));
}

// What the search keeps of the text: its end, and the heading over each line.
void checkLoweredText(const DisplayText& text) {
  const LoweredText lowered(text);
  FUZZ_CHECK(lowered.endLine() >= 1 && lowered.endLine() <= text.DisplayLineCount + 1);
  for (int i = 1; i <= text.DisplayLineCount; ++i) {
    const int heading = lowered.headingAtOrBefore(i);
    FUZZ_CHECK(heading <= i && (heading == 0 || CorpusLines::isHeading(text.SourceLines[heading])));
  }
}

// The exports read the same bytes; nothing after the first NUL reaches a file.
void checkExports(const QByteArray& bytes, const DisplayText& text) {
  QString heading = QStringLiteral("Livre - Chapitre 1");
  for (int i = 1; i <= text.DisplayLineCount; ++i) {
    if (CorpusLines::isHeading(text.SourceLines[i])) {
      heading = CorpusLines::headingText(text.SourceLines[i]);
      break;
    }
  }
  for (const ExportScope scope : {ExportScope::Chapter, ExportScope::Book, ExportScope::WholeText}) {
    for (const ExportWriter writer : {&HtmlPage::build, &TextExport::build}) {
      const QByteArray file = writer(bytes, scope, heading);
      FUZZ_CHECK(!file.contains('\0'));
      FUZZ_CHECK(file.endsWith("\r\n"));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const int wrapWidth = wrapWidthFrom(input.byte());
  const QByteArray bytes = input.rest();
  static ReusedText reused;
  const DisplayText* text = reused.load(bytes, wrapWidth);
  if (!text) return 0;
  checkDisplayText(*text, bytes, wrapWidth);
  checkLoweredText(*text);
  checkExports(bytes, *text);
  return 0;
}
