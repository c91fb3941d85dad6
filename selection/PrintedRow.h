#pragma once
#include <QString>
#include <functional>
#include <vector>

// One display line as the page prints it: which characters appear, and where
// each one ends, so that a pointer position can be turned into characters.
// A heading loses its "~" and prints bold; a verse number prints smaller; a
// continuation piece loses its leading blanks; the end marker prints nothing.
struct PrintedRow {
  static constexpr double kTextLeft = 100;  // every printed line starts here (twips)

  enum class Style { Page, VerseNumber, Heading };
  // Width in twips of one character printed in the given style.
  using CharWidth = std::function<double(QChar, Style)>;

  QString text;               // the characters printed, from kTextLeft on
  std::vector<double> right;  // right edge of each character of text
  qsizetype wordsFrom = 0;    // first character that may belong to a word (after a verse number)

  qsizetype size() const { return text.size(); }
  double leftOf(qsizetype i) const { return i == 0 ? kTextLeft : right[i - 1]; }

  static PrintedRow of(const QString& displayLine, const CharWidth& width);
};
