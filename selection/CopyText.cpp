#include "selection/CopyText.h"

#include "corpus/CorpusLines.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isBlank(const QString& text, qsizetype i) { return i >= 0 && i < text.size() && text.at(i) == u' '; }

}  // namespace

namespace CopyText {

QString partOfRow(const PrintedRow& row, double left, double width) {
  qsizetype start = 0;
  // The first character reaching into the highlight.
  while (start < row.size() && row.right[start] <= left) ++start;
  if (start == row.size()) return {};
  qsizetype count = 1;
  while (start + count < row.size() && row.right[start + count - 1] - row.leftOf(start) < width) ++count;
  const QString& text = row.text;
  // Cut inside a word at the start: move back one character, keeping the
  // count (an extension at the end is then dropped).
  if (start > 0 && !isBlank(text, start) && !isBlank(text, start - 1)) return text.mid(start - 1, count);
  // Cut inside a word at the end: one character more.
  const qsizetype end = start + count;
  if (end < text.size() && !isBlank(text, end - 1) && !isBlank(text, end)) ++count;
  return text.mid(start, count);
}

QString wholeLines(const std::vector<QString>& displayLines, int from, int to, VerseNumbers numbers) {
  QString text;
  for (int j = from; j <= to; ++j) {
    const QString& line = CorpusLines::lineAt(displayLines, j);
    if (CorpusLines::isHeading(line)) {
      const QString heading = CorpusLines::headingText(line) + kCrLf + kCrLf;
      text += text.isEmpty() ? heading : kCrLf + kCrLf + heading;
    } else if (CorpusLines::isVerseStart(line)) {
      text += u' ' + (numbers == VerseNumbers::Keep ? line : CorpusLines::trimBlanks(line.mid(CorpusLines::kVerseNumberLength)));
    } else {
      text += line;
    }
  }
  return text;
}

QString chapter(const std::vector<QString>& sourceLines, int lineCount, const QString& headingText) {
  QString text = headingText + kCrLf + kCrLf;
  int heading = 1;
  while (heading <= lineCount && !CorpusLines::lineAt(sourceLines, heading).contains(headingText)) ++heading;
  for (int i = heading + 1; i <= lineCount; ++i) {
    const QString& line = CorpusLines::lineAt(sourceLines, i);
    if (CorpusLines::isHeading(line) || line == CorpusLines::kEndMarker) break;
    if (!line.isEmpty()) text += line + kCrLf;
  }
  return text;
}

}  // namespace CopyText
