/*
 * Turns a display line into the printed text and each character's right edge: shownOf chooses the
 * text and styles, and of measures them with the caller's width function.
 */
#include "selection/PrintedRow.h"

#include "corpus/CorpusLines.h"

PrintedRow::Shown PrintedRow::shownOf(const QString& displayLine) {
  Shown shown;
  if (CorpusLines::isHeading(displayLine)) {
    shown.text = CorpusLines::headingText(displayLine);
    shown.style = Style::Heading;
  } else if (CorpusLines::isVerseStart(displayLine)) {
    shown.text = displayLine;
    shown.verseNumberLength = std::min(CorpusLines::kVerseNumberLength, displayLine.size());
  } else {
    shown.text = CorpusLines::withoutLeadingBlanks(displayLine);
    if (shown.text == CorpusLines::kEndMarker) shown.text.clear();
  }
  return shown;
}

PrintedRow PrintedRow::of(const Shown& shown, double left, const CharWidth& width) {
  PrintedRow row;
  row.text = shown.text;
  row.wordsFrom = shown.verseNumberLength;
  row.left = left;
  row.right.reserve(row.text.size());
  double x = left;
  // Right edges are running sums from left: left 100 and widths 60 and 40 give 160 and 200, so
  // leftOf(1) is 160.
  for (qsizetype i = 0; i < row.text.size(); ++i) {
    x += width(row.text.at(i), i < shown.verseNumberLength ? Style::VerseNumber : shown.style);
    row.right.push_back(x);
  }
  return row;
}
