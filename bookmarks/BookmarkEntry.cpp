#include "bookmarks/BookmarkEntry.h"

#include "corpus/CorpusLines.h"

namespace {

constexpr QChar kHeadingKeyMark = u'.';

QString fitted(const QString& text) {
  return text.size() >= BookmarkEntry::kFieldLength ? text.left(BookmarkEntry::kFieldLength)
                                                      : text.leftJustified(BookmarkEntry::kFieldLength, u' ');
}

// The key after the first "~" from the entry's second character on; the
// whole entry when it has no separator there.
QString keyOf(const QString& entry) {
  const qsizetype separator = entry.indexOf(BookmarkEntry::kSeparator, 1);
  return separator < 0 ? entry : entry.mid(separator + 1);
}

}  // namespace

namespace BookmarkEntry {

QString forLine(const QString& displayLine) {
  const QString field = fitted(displayLine);
  if (!CorpusLines::isHeading(field)) return field + kSeparator + field;
  const QString heading = field.mid(1);
  return heading + u' ' + kSeparator + kHeadingKeyMark + heading;
}

Parts split(const QString& entry) {
  const qsizetype separator = entry.indexOf(kSeparator);
  if (separator < 0) return {QString(), entry};
  return {entry.left(separator), entry.mid(separator + 1)};
}

QString renamed(const QString& label, const QString& key) {
  // A line break pasted into the name would cut the entry in two in the file.
  QString oneLine = label;
  oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
  return fitted(oneLine) + kSeparator + key;
}

QString jumpText(const QString& entry) {
  QString key = keyOf(entry);
  if (key.startsWith(kHeadingKeyMark)) key[0] = CorpusLines::kHeadingMark;
  return CorpusLines::trimBlanks(key);
}

QString shownLabel(const QString& entry) {
  const qsizetype separator = entry.indexOf(kSeparator, 1);
  return CorpusLines::trimBlanks(separator < 0 ? entry : entry.left(separator));
}

int jumpLine(const std::vector<QString>& sourceLines, int lineCount, const QString& entry) {
  const int last = std::min(lineCount, static_cast<int>(sourceLines.size()) - 1);
  const auto firstBeginning = [&](const QString& text) {
    for (int j = 1; j <= last; ++j)
      if (sourceLines[j].startsWith(text)) return j;
    return 0;
  };
  if (const int line = firstBeginning(jumpText(entry))) return line;
  // A line of the text that itself begins with "." (the end marker) has it
  // in its key as it stands.
  const QString key = keyOf(entry);
  return key.startsWith(kHeadingKeyMark) ? firstBeginning(CorpusLines::trimBlanks(key)) : 0;
}

}  // namespace BookmarkEntry
