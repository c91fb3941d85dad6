#pragma once
#include <QString>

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
// A verse line starts with its number, 1 to 9 as first digit.
inline bool isVerseStart(const QString& line) {
  return !line.isEmpty() && line.at(0) >= u'1' && line.at(0) <= u'9';
}
}  // namespace CorpusLines
