#pragma once
#include <QString>
#include <algorithm>
#include <vector>

// What a display line is, by its first characters.
namespace CorpusLines {
constexpr QChar kHeadingMark = u'~';
inline const QString kEndMarker = QStringLiteral(".....");

inline bool isHeading(const QString& line) { return line.startsWith(kHeadingMark); }
// A heading without its "~": "Evangile de St Mathieu - Chapitre 5".
inline QString headingText(const QString& line) { return line.mid(1); }
// The heading text up to its first "-", trailing blank kept.
inline QString bookName(const QString& headingText) {
  const qsizetype dash = headingText.indexOf('-');
  return dash < 0 ? headingText : headingText.left(dash);
}
// A verse start line's first two characters are its number as printed
// ("1.", "12", "9 ").
constexpr qsizetype kVerseNumberLength = 2;
// A verse line starts with its number, 1 to 9 as first digit.
inline bool isVerseStart(const QString& line) {
  return !line.isEmpty() && line.at(0) >= u'1' && line.at(0) <= u'9';
}
// A verse start line's text after its number and the point that marks a
// paragraph: "1. Au commencement" and "10. Jésus enseignait" alike (the
// point of a two-digit number comes after the number's two characters).
inline QString afterVerseNumber(const QString& line) {
  const qsizetype start = line.size() > kVerseNumberLength && line.at(kVerseNumberLength) == u'.' &&
                                  line.at(1).isDigit()
                              ? kVerseNumberLength + 1
                              : kVerseNumberLength;
  return line.mid(start);
}
// A line of the text's arrays; an index outside them reads as an empty line.
inline const QString& lineAt(const std::vector<QString>& lines, int index) {
  static const QString empty;
  return index >= 0 && static_cast<size_t>(index) < lines.size() ? lines[index] : empty;
}
// The nearest heading at or above line from; 0 when there is none.
inline int headingAtOrAbove(const std::vector<QString>& lines, int from) {
  for (int i = std::min(from, static_cast<int>(lines.size()) - 1); i >= 1; --i)
    if (isHeading(lines[i])) return i;
  return 0;
}
// Blanks only: line breaks and other white space stay.
inline QString withoutLeadingBlanks(const QString& line) {
  qsizetype first = 0;
  while (first < line.size() && line.at(first) == u' ') ++first;
  return line.mid(first);
}
inline QString trimBlanks(const QString& line) {
  qsizetype first = 0;
  qsizetype last = line.size();
  while (first < last && line.at(first) == u' ') ++first;
  while (last > first && line.at(last - 1) == u' ') --last;
  return (first == 0 && last == line.size()) ? line : line.mid(first, last - first);
}
}  // namespace CorpusLines
