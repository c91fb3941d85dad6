#include "selection/CopyText.h"

#include "corpus/CorpusLines.h"
#include "selection/WordEnds.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString verseText(const QString& line, CopyText::VerseNumbers numbers) {
  using CopyText::VerseNumbers;
  switch (numbers) {
    case VerseNumbers::Keep: return line;
    case VerseNumbers::Drop: return CorpusLines::trimBlanks(line.mid(CorpusLines::kVerseNumberLength));
    case VerseNumbers::Unread: return CorpusLines::trimBlanks(CorpusLines::afterVerseNumber(line));
  }
  return line;
}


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
  const auto inWord = [&](qsizetype i) { return i >= 0 && i < text.size() && !WordEnds::isSeparator(text.at(i)); };
  // Cut inside a word at the start: one character back, keeping the count
  // (an extension at the end is then dropped). Cut inside a word at the
  // end: one character more.
  if (inWord(start) && inWord(start - 1))
    --start;
  else if (inWord(start + count - 1) && inWord(start + count))
    ++count;
  QString part = text.mid(start, count);
  // Like the word a double press picks, the text ends before a closing mark.
  if (!part.isEmpty() && WordEnds::isClosingMark(part.back())) part.chop(1);
  return part;
}

QString wholeLines(const std::vector<QString>& displayLines, int from, int to, VerseNumbers numbers) {
  QString text;
  for (int j = from; j <= to; ++j) {
    const QString& line = CorpusLines::lineAt(displayLines, j);
    if (CorpusLines::isHeading(line)) {
      const QString heading = CorpusLines::headingText(line) + kCrLf + kCrLf;
      text += text.isEmpty() ? heading : kCrLf + kCrLf + heading;
    } else if (CorpusLines::isVerseStart(line)) {
      text += u' ' + verseText(line, numbers);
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
