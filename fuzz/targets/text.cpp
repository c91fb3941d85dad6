// The text loader and wrapper, and the exports' walk over the same bytes:
// any bytes as the embedded text file.
#include <QStringList>
#include <vector>

#include "corpus/CorpusLines.h"
#include "export/HtmlPage.h"
#include "export/TextExport.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/LoadedText.h"
#include "platform/LineReader.h"
#include "platform/Windows1252.h"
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

// The lines of the text an export of the scope must hold, in order: from a
// heading in the scope (a chapter's own, or any of its book) up to the
// next heading, or every line; headings without their "~", empty lines left
// out (an export writes them as separators or rules).
struct ExportLine {
  bool heading;
  QString text;
};

std::vector<ExportLine> linesInScope(const QByteArray& bytes, ExportScope scope, const QString& heading) {
  std::vector<ExportLine> lines;
  LineReader reader(bytes, LineReader::Nul::EndsText);
  bool inScope = scope == ExportScope::WholeText;
  while (!reader.atEnd()) {
    const QString line = reader.readLine();
    if (line.isEmpty()) continue;
    const bool isHeading = line.startsWith(u'~');
    const QString text = isHeading ? line.mid(1) : line;
    if (isHeading && scope != ExportScope::WholeText)
      inScope = scope == ExportScope::Chapter ? text == heading
                                               : CorpusLines::bookName(text) == CorpusLines::bookName(heading);
    if (inScope) lines.push_back({isHeading, text});
  }
  return lines;
}

// The text file's lines after its title, without the separators.
QStringList textExportLines(const QByteArray& file, ExportScope scope) {
  const QStringList lines = LineReader::allLines(file, LineReader::Nul::IsText);
  const int titleLines = scope == ExportScope::Chapter ? 2 : 3;
  FUZZ_CHECK(lines.size() >= titleLines);
  QStringList kept;
  for (qsizetype i = titleLines; i < lines.size(); ++i)
    if (lines[i] != QLatin1String(TextExport::kSeparator)) kept << lines[i];
  return kept;
}

// The HTML page's headings and text lines, as the page wraps them.
std::vector<ExportLine> htmlExportLines(const QByteArray& page) {
  static const QString paragraph = QStringLiteral(R"(<p style="margin-top: 0.1pt; margin-bottom: 0.1pt">)");
  static const QString headingOpen = paragraph + QStringLiteral(R"(<b><font color="#000000">)");
  static const QString headingClose = QStringLiteral("</font></b></p>");
  static const QString textOpen = paragraph + QStringLiteral(R"(<font color="#000000">)");
  static const QString textClose = QStringLiteral("</font></p>");
  std::vector<ExportLine> lines;
  for (const QString& line : LineReader::allLines(page, LineReader::Nul::IsText)) {
    if (line.startsWith(headingOpen) && line.endsWith(headingClose))
      lines.push_back({true, line.sliced(headingOpen.size(), line.size() - headingOpen.size() - headingClose.size())});
    else if (line.startsWith(textOpen) && line.endsWith(textClose))
      lines.push_back({false, line.sliced(textOpen.size(), line.size() - textOpen.size() - textClose.size())});
  }
  return lines;
}

// The exports hold the lines of their scope, each byte of them as the text
// has it and nothing after the first NUL, one CR LF line per line.
void checkExports(const QByteArray& bytes, const DisplayText& text) {
  QString heading = QStringLiteral("Livre - Chapitre 1");
  for (int i = 1; i <= text.DisplayLineCount; ++i) {
    if (CorpusLines::isHeading(text.SourceLines[i])) {
      heading = CorpusLines::headingText(text.SourceLines[i]);
      break;
    }
  }
  for (const ExportScope scope : {ExportScope::Chapter, ExportScope::Book, ExportScope::WholeText}) {
    const std::vector<ExportLine> expected = linesInScope(bytes, scope, heading);
    const QByteArray html = HtmlPage::build(bytes, scope, heading);
    const QByteArray plain = TextExport::build(bytes, scope, heading);
    for (const QByteArray* file : {&html, &plain}) {
      FUZZ_CHECK(!file->contains('\0'));
      FUZZ_CHECK(file->endsWith("\r\n"));
    }
    const std::vector<ExportLine> inPage = htmlExportLines(html);
    FUZZ_CHECK(inPage.size() == expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
      FUZZ_CHECK(inPage[i].heading == expected[i].heading && inPage[i].text == expected[i].text);
    QStringList expectedText;
    for (const ExportLine& line : expected)
      if (line.text != QLatin1String(TextExport::kSeparator)) expectedText << line.text;
    FUZZ_CHECK(textExportLines(plain, scope) == expectedText);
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
