#pragma once
#include <QString>
#include <functional>
#include <vector>

// One display line as the page prints it: which characters appear, and where
// each one ends, so that a pointer position can be turned into characters.
// A heading loses its "~" and prints bold; a verse number prints smaller; a
// continuation piece loses its leading blanks; the end marker prints nothing.
struct PrintedRow {
  enum class Style { Page, VerseNumber, Heading };
  // Width in twips of one character printed in the given style.
  using CharWidth = std::function<double(QChar, Style)>;

  // What a display line shows, before it is measured.
  struct Shown {
    QString text;                  // the characters printed
    qsizetype verseNumberLength = 0;  // the first ones, printed as a verse number
    Style style = Style::Page;     // the style of the others
  };
  static Shown shownOf(const QString& displayLine);

  QString text;               // the characters printed, from left on
  std::vector<double> right;  // right edge of each character of text
  qsizetype wordsFrom = 0;    // first character that may belong to a word (after a verse number)
  double left = 0;            // where the first character begins (twips)

  qsizetype size() const { return text.size(); }
  double leftOf(qsizetype i) const { return i == 0 ? left : right[i - 1]; }

  // The characters shown, printed from left on.
  static PrintedRow of(const Shown& shown, double left, const CharWidth& width);
};
