#include "speech/ReadingScript.h"

#include <algorithm>

#include "corpus/CorpusLines.h"
#include "selection/CopyText.h"

namespace ReadingScript {

namespace {

// The text of lines first to last as the copy of those lines gives it, without
// the verse numbers or a paragraph's point after one.
Utterance utterance(const std::vector<QString>& lines, int first, int last) {
  const QString text = CopyText::wholeLines(lines, first, last, CopyText::VerseNumbers::Unread);
  return {first, last, CorpusLines::trimBlanks(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")))};
}

bool endsAVerse(const QString& line) {
  return line.isEmpty() || CorpusLines::withoutLeadingBlanks(line) == CorpusLines::kEndMarker;
}

}  // namespace

std::vector<Utterance> ofLines(const std::vector<QString>& displayLines, int from, int to) {
  std::vector<Utterance> script;
  int first = 0;  // the open verse's first line; 0 when none is open
  const auto close = [&](int last) {
    if (first == 0) return;
    Utterance said = utterance(displayLines, first, last);
    if (!said.text.isEmpty()) script.push_back(std::move(said));
    first = 0;
  };
  for (int i = std::max(from, 1); i <= to; ++i) {
    const QString& line = CorpusLines::lineAt(displayLines, i);
    if (CorpusLines::isHeading(line) || CorpusLines::isVerseStart(line) || endsAVerse(line)) close(i - 1);
    if (CorpusLines::isHeading(line)) {
      first = i;
      close(i);
    } else if (!endsAVerse(line) && first == 0) {
      first = i;
    }
  }
  close(to);
  return script;
}

std::vector<Utterance> ofChapter(const std::vector<QString>& displayLines, int lineCount, int line) {
  const int heading = std::max(1, CorpusLines::headingAtOrAbove(displayLines, line));
  int last = heading + 1;
  while (last <= lineCount && !CorpusLines::isHeading(CorpusLines::lineAt(displayLines, last))) ++last;
  return ofLines(displayLines, heading, last - 1);
}

}  // namespace ReadingScript
