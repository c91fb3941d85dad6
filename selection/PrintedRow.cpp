#include "selection/PrintedRow.h"

#include "corpus/CorpusLines.h"

PrintedRow PrintedRow::of(const QString& displayLine, const CharWidth& width) {
  PrintedRow row;
  Style style = Style::Page;
  qsizetype numberLength = 0;
  if (CorpusLines::isHeading(displayLine)) {
    row.text = CorpusLines::headingText(displayLine);
    style = Style::Heading;
  } else if (CorpusLines::isVerseStart(displayLine)) {
    row.text = displayLine;
    numberLength = std::min(CorpusLines::kVerseNumberLength, displayLine.size());
  } else {
    row.text = CorpusLines::withoutLeadingBlanks(displayLine);
    if (row.text == CorpusLines::kEndMarker) row.text.clear();
  }
  row.wordsFrom = numberLength;
  row.right.reserve(row.text.size());
  double x = kTextLeft;
  for (qsizetype i = 0; i < row.text.size(); ++i) {
    x += width(row.text.at(i), i < numberLength ? Style::VerseNumber : style);
    row.right.push_back(x);
  }
  return row;
}
