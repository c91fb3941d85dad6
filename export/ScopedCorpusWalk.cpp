/*
 * Picks out the lines of one scope by walking the text once. Each heading turns printing on or off
 * through headingInScope, and the lines after it reach the emitter while printing is on, or always
 * for the whole text.
 */
#include "export/ScopedCorpusWalk.h"

#include "corpus/CorpusLines.h"
#include "platform/LineReader.h"
#include "platform/Windows1252.h"

namespace {

// Whether the lines under a heading belong to the scope. Only headings are
// decoded: the lines themselves pass through as bytes.
bool headingInScope(QByteArrayView headingText, ExportScope scope, const QString& heading, const QString& book) {
  const QString text = Windows1252::decode(headingText.data(), headingText.size());
  switch (scope) {
    case ExportScope::Chapter: return text == heading;
    case ExportScope::Book: return CorpusLines::bookName(text) == book;
    // For the whole text every heading is in scope.
    case ExportScope::WholeText: break;
  }
  return true;
}

}  // namespace

void ScopedCorpusWalk(const QByteArray& corpus, ExportScope scope, const QString& heading, CorpusEmitter& emitter) {
  const QString book = CorpusLines::bookName(heading);
  const bool everything = scope == ExportScope::WholeText;
  LineReader reader(corpus, LineReader::Nul::EndsText);
  bool printing = false;
  int emptyRun = 0;
  while (!reader.atEnd()) {
    const QByteArrayView line = reader.readLineBytes();
    // A line with text sets the count to 1, not 0, so the first empty line after it makes 2 and
    // passes while the next makes 3 and is dropped; the count starts at 0, so two empty lines pass
    // at the start.
    emptyRun = line.isEmpty() ? emptyRun + 1 : 1;
    if (emptyRun > 2) continue;
    if (line.startsWith(CorpusLines::kHeadingMark.toLatin1())) {
      // The one-character mark is dropped, so the emitter gets the heading text alone.
      const QByteArrayView text = line.sliced(1);
      printing = headingInScope(text, scope, heading, book);
      if (printing) emitter.Heading(text);
    } else if (printing || everything) {
      if (line.isEmpty())
        emitter.EmptyLine();
      else
        emitter.TextLine(line);
    }
  }
}
